#include "frontends/web/text_log.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "frontends/headless/headless_display.h"

namespace jorkki {
namespace {

TEST(TextLog, TellsWhatIsNewOnTheScreenAndNotWhatOnlyScrolled) {
  HeadlessDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console(display, random, runner);
  TextLog log;

  console.printLine("YKSI");
  console.printLine("█████");  // a picture's row has nothing to read
  console.printLine("KAKSI");
  EXPECT_EQ(log.newLines(console.screen()), (std::vector<std::string>{"YKSI", "KAKSI"}));
  EXPECT_TRUE(log.newLines(console.screen()).empty());

  for (int i = 0; i < 22; ++i) console.printLine("KOLME");  // YKSI and the picture scroll off
  const std::vector<std::string> told = log.newLines(console.screen());
  EXPECT_EQ(told, std::vector<std::string>(22, "KOLME"));  // KAKSI only moved up
  EXPECT_TRUE(log.newLines(console.screen()).empty());

  console.clearScreen();
  console.printLine("KAKSI");  // the same text again, on a new screen, is nothing new
  console.printLine("NELJÄ");
  EXPECT_EQ(log.newLines(console.screen()), (std::vector<std::string>{"NELJÄ"}));
}

}  // namespace
}  // namespace jorkki
