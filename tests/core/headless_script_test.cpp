/*
 * Checks how a headless script ends during timed waits, with the clock counting 18 ticks to the
 * second.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"

namespace jorkki {
namespace {

using HeadlessScript = testing::ConsoleTest;

TEST_F(HeadlessScript, StopEndsTheScriptEvenInATimedWait) {
  display.letTimePass().stop();
  // Time passes once, for this wait. The next one meets the stop and throws before the clock
  // moves.
  console.waitKeyOrSeconds(1);
  EXPECT_EQ(display.clock().now(), ticksToMicros(18));
  EXPECT_THROW(console.waitKeyOrSeconds(1), ScriptFinished);
  EXPECT_EQ(display.clock().now(), ticksToMicros(18));
  EXPECT_TRUE(display.scriptDone());
}

TEST_F(HeadlessScript, AnEmptyScriptLetsATimedWaitRunOut) {
  console.waitKeyOrSeconds(2);
  EXPECT_EQ(display.clock().now(), ticksToMicros(36));
  // Zero seconds sets no limit that could run out, so the empty script ends here.
  EXPECT_THROW(console.waitKeyOrSeconds(0), ScriptFinished);
}

}  // namespace
}  // namespace jorkki
