// The whole winning road line by line: every line of text of every screen the game showed
// while it waited is in what the plain front end printed, within that screen's own part of the
// output, from the last clearing of the screen on. Each screen is taken as the game presented
// it, so the check knows nothing of how the lines are chosen and ordered: only that none is lost.
// And what was printed at a wait is on the screen of that wait: no line is invented.
#include "frontends/headless/winning_road.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "console/console.h"
#include "console/cp437.h"
#include "frontends/plain/plain_display.h"
#include "scenes/game.h"
#include "shell/game_loop.h"
#include "tests/support/transcript_checks.h"

namespace jorkki {
namespace {

/// The road as lines of input: an answer is its line, a key is Enter, time passes by itself.
struct PlainScript {
  std::string lines;
  PlainScript& answer(std::string_view text) {
    lines.append(text).append("\n");
    return *this;
  }
  PlainScript& modifier() {
    lines += "\n";
    return *this;
  }
  PlainScript& letTimePass() { return *this; }
};

/// The text standing between pictures on each row, blanks at both ends dropped.
std::vector<std::string> textsOf(const TextScreen& screen) {
  std::vector<std::string> texts;
  for (int row = 1; row <= screen.rows(); ++row) {
    std::string run;
    const auto keep = [&] {
      const auto first = run.find_first_not_of(' ');
      if (first != std::string::npos) {
        texts.push_back(cp437ToUtf8(run.substr(first, run.find_last_not_of(' ') - first + 1)));
      }
      run.clear();
    };
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell cell = screen.at(row, col);
      if ((screen.mark(row, col) & cell_mark::kPicture) && cell.ch != ' ') {
        keep();
      } else {
        run += static_cast<char>(cell.ch == 0 || cell.ch == 255 ? ' ' : cell.ch);
      }
    }
    keep();
  }
  return texts;
}

/// The plain front end, watched: where its output stood when each screen was first presented.
class WatchedPlain final : public Display {
 public:
  WatchedPlain(std::istream& in, std::ostringstream& out)
      : out_(out), plain_(in, out, PlainOptions{.realTime = false, .echoAnswers = true}) {}

  const Clock& clock() const override { return plain_.clock(); }
  void present(const Screen& screen) override {
    if (screen.clears != latest_.clears || screen.mode != latest_.mode) {
      pageStart_ = told();
      heard_.screenStarts();
    }
    latest_ = screen;
    plain_.present(screen);
  }
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override {
    const Screen waited = latest_;
    const std::size_t before = told();
    plain_.waitForInput(wait, keys);
    std::vector<std::string> lines;
    std::istringstream printed(out_.str().substr(before));
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    // A question's last line is its prompt with the answer echoed behind it.
    if (wait.kind == WaitKind::Line && !lines.empty()) lines.pop_back();
    for (const std::string& line : heard_.notShown(lines, waited.text)) {
      ADD_FAILURE() << "\"" << line << "\" is on no screen:\n" << dumpText(waited.text);
    }
    check(waited);
  }
  void beep() override {}
  void suspend() override { plain_.suspend(); }
  std::optional<CursorPos> resume() override { return plain_.resume(); }

  void finish() {
    plain_.finish();
    check(latest_);
  }
  PlainDisplay& plain() { return plain_; }
  int screensChecked = 0;

 private:
  std::size_t told() const { return out_.str().size(); }
  void check(const Screen& screen) {
    const std::string page = out_.str().substr(pageStart_);
    for (const std::string& text : textsOf(screen.text)) {
      EXPECT_NE(page.find(text), std::string::npos)
          << "\"" << text << "\" is missing from the screen's part of the output:\n"
          << page;
    }
    ++screensChecked;
  }

  std::ostringstream& out_;
  PlainDisplay plain_;
  Screen latest_;
  std::size_t pageStart_ = 0;
  testing::HeardLines heard_;
};

/// Plays the whole program on `lines`; returns its status, and what it printed in `told`.
int playChecked(const std::string& lines, std::string& told, double draw = 0.0) {
  std::istringstream in(lines);
  std::ostringstream out;
  WatchedPlain display(in, out);
  AnnouncingCommandRunner runner(display.plain());
  ScriptedRandom random;
  random.push(draw);
  Console console(display, random, runner);
  Game game{console, {}};
  const int status = playGame(game);
  display.finish();
  told = out.str();
  return status;
}

std::string playChecked(const PlainScript& road) {
  std::string told;
  EXPECT_EQ(playChecked(road.lines, told), 0) << told;
  return told;
}

TEST(PlainRoads, TheWinningRoadHoldsEveryLineOfTextOfEveryScreen) {
  PlainScript road;
  winningRoad(road);
  const std::string told = playChecked(road);
  EXPECT_NE(told.find("pajupilli@example.com"), std::string::npos) << told;
}

// Russia shows screens that hold the lines of the screen before them: the walks in the street
// twice over, and Moscow's yes and no after the moped's.
TEST(PlainRoads, ScreensThatRepeatTheScreenBeforeThemAreToldAgain) {
  PlainScript road;
  mainMenuToTheFlight(road);
  quietFlight(road);
  road.modifier().modifier().answer("NEIN").answer("YES").modifier().answer("2");  // to Russia
  keys(road.answer("2"), 4).answer("3");              // sit down, arrive, go to Chernobyl
  keys(road, 1).answer("2");                          // walk on from the waste
  keys(road.answer("2"), 2);                          // no moped to Moscow: two walks
  keys(road.answer("2"), 1).answer("1");              // no moped to St Petersburg, then Moscow
  keys(road.answer("2"), 2);                          // no Chernobyl: two walks
  keys(road.answer("2"), 3).answer("1").answer("2");  // the Skoda, the wallets, to China
  secondFlightToTheLaunch(road);
  launchToTheDestinations(road).answer("6");
  road.answer("2").answer("2").modifier().modifier();
  const std::string told = playChecked(road);
  EXPECT_NE(told.find("KÄVELET KADULLA\nPaina Enteriä.\nKÄVELET KADULLA\n"), std::string::npos);
  EXPECT_NE(told.find("KULJET KADULLA\nPaina Enteriä.\nKULJET KADULLA\n"), std::string::npos);
}

// Some way along the winning road, then answers at random from the words the questions take,
// till the input runs out: wherever the game goes, nothing it showed is lost, and nothing is
// told that it did not show, a line's worth typed at once too.
TEST(PlainRoads, RandomAnswersLoseNoLineOfAnyScreenAndInventNone) {
  PlainScript winning;
  winningRoad(winning);
  std::vector<std::string> road;
  for (std::istringstream in(winning.lines); !in.eof();) std::getline(in, road.emplace_back());
  const std::string longest(150, 'A');
  const char* words[] = {
      "1", "2", "3", "4", "5", "6", "", "JA", "NEIN", "YES", "NO", "11", longest.c_str()};
  std::mt19937 pick(1997);
  for (int program = 0; program < 200; ++program) {
    std::string lines;
    const std::size_t along = pick() % road.size();
    for (std::size_t i = 0; i < along; ++i) lines.append(road[i]).append("\n");
    for (int i = 0; i < 200; ++i) lines.append(words[pick() % std::size(words)]).append("\n");
    std::string told;
    const int status = playChecked(lines, told, (pick() % 100) / 100.0);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "program " << program << ":\n" << told;
    EXPECT_TRUE(status == 0 || status == PlainDisplay::kInputEnded) << status;
  }
}

}  // namespace
}  // namespace jorkki
