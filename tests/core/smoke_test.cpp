/*
 * Prints one line through a console on the headless display and expects the cursor on row 2
 * afterwards.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "frontends/headless/headless_display.h"

TEST(Smoke, PrintsHello) {
  jorkki::HeadlessDisplay display;
  jorkki::ScriptedRandom random;
  jorkki::RecordingCommandRunner runner;
  jorkki::Console console(display, random, runner);
  console.printLine("Hölmö");
  EXPECT_EQ(console.screen().text.cursor.row, 2);
}
