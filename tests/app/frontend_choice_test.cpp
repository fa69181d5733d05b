/*
 * Checks two functions that depend only on their arguments: one picks the front end from the
 * request and the surroundings, the other asks terminfo about a terminal name.
 */
#include "app/frontend_choice.h"

#include <gtest/gtest.h>

namespace jorkki {
namespace {

TEST(FrontEndChoiceTest, PlainWhenAskedOrWhenTheTerminalCannotPlaceTheCursor) {
  // A request for plain wins even when all three surroundings are false. Without it, a false in
  // either of the first two gives NoTerminal, and a false in the third alone gives Plain.
  const struct {
    bool plainAsked;
    Surroundings around;
    FrontEnd expected;
  } cases[] = {
      {false, {true, true, true}, FrontEnd::Terminal},
      {false, {true, true, false}, FrontEnd::Plain},
      {false, {false, true, true}, FrontEnd::NoTerminal},
      {false, {true, false, true}, FrontEnd::NoTerminal},
      {true, {false, false, false}, FrontEnd::Plain},
      {true, {true, true, true}, FrontEnd::Plain},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chooseFrontEnd(c.plainAsked, c.around), c.expected)
        << c.plainAsked << c.around.inputIsTerminal << c.around.outputIsTerminal
        << c.around.terminalPlacesCursor;
  }
}

TEST(FrontEndChoiceTest, TerminfoTellsWhichTerminalsPlaceTheCursor) {
  // A null or empty name is refused just like dumb, so it does not fall under the rule for unknown
  // names below.
  EXPECT_FALSE(terminalPlacesCursor(nullptr, -1));
  EXPECT_FALSE(terminalPlacesCursor("", -1));
  EXPECT_FALSE(terminalPlacesCursor("dumb", -1));
  EXPECT_TRUE(terminalPlacesCursor("xterm", -1));
  EXPECT_TRUE(terminalPlacesCursor("vt100", -1));
  // A name terminfo does not know is taken for one of the xterm-like terminals.
  EXPECT_TRUE(terminalPlacesCursor("no-such-terminal-here", -1));
}

}  // namespace
}  // namespace jorkki
