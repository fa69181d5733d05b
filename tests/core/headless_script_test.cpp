#include <gtest/gtest.h>

#include "console/console.h"
#include "frontends/headless/headless_display.h"

namespace jorkki {
namespace {

struct ScriptedConsole {
  HeadlessDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console{display, random, runner};
};

TEST(HeadlessScript, StopEndsTheScriptEvenInATimedWait) {
  ScriptedConsole s;
  s.display.letTimePass().stop();
  s.console.waitKeyOrSeconds(1);
  EXPECT_EQ(s.display.clock().now(), ticksToMicros(18));
  EXPECT_THROW(s.console.waitKeyOrSeconds(1), ScriptFinished);
  EXPECT_EQ(s.display.clock().now(), ticksToMicros(18));
  EXPECT_TRUE(s.display.scriptDone());
}

TEST(HeadlessScript, AnEmptyScriptLetsATimedWaitRunOut) {
  ScriptedConsole s;
  s.console.waitKeyOrSeconds(2);
  EXPECT_EQ(s.display.clock().now(), ticksToMicros(36));
  EXPECT_THROW(s.console.waitKeyOrSeconds(0), ScriptFinished);
}

}  // namespace
}  // namespace jorkki
