#include "frontends/web/web_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "frontends/headless/game_run.h"
#include "frontends/web/web_game.h"
#include "scenes/game.h"
#include "shell/game_loop.h"
#include "tests/support/misfit_journals.h"
#include "tests/support/transcript_checks.h"
#include "tests/web/fake_host.h"

namespace jorkki {
namespace {

using testing::animationsFromData;
using testing::FakeHost;
using testing::RoadEnded;

/// The game on the web display over a scripted page, kept by the journal's layer as the page
/// keeps it; PLAY only noted, as headless.
struct WebRun {
  explicit WebRun(FakeHost& page, const std::vector<std::string>& journal = {})
      : host(page), shown(page), keeper(page), display(shown, journal, &keeper) {}

  void play() {
    try {
      status = playGame(game);
      display.showReached();
      shown.finish();
    } catch (const RoadEnded&) {
    }
  }
  std::string screenText() const { return dumpText(console.screen().text); }

  FakeHost& host;
  WebDisplay shown;
  PageJournal keeper;
  JournalingDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner recorder;
  NamedAnimations named{shown, recorder};
  JournaledRunner runner{display, named};
  Console console{display, random, runner};
  Game game{console, {}};
  std::optional<int> status;
};

Road roadFrom(const Road& road, std::size_t first) {
  Road rest;
  rest.steps.assign(road.steps.begin() + static_cast<std::ptrdiff_t>(first), road.steps.end());
  return rest;
}

TEST(WebDisplay, TheWinningRoadPlaysAsHeadlessAndItsJournalBringsTheGameBackWithoutDrawing) {
  GameRun headless;
  winningRoad(headless.display);
  headless.playFromStart();
  ASSERT_EQ(headless.exitStatus, 0) << headless.describe();

  const Road road = winningRoad();
  FakeHost livePage(road);
  WebRun live(livePage);
  live.play();
  ASSERT_EQ(live.status, 0);
  EXPECT_EQ(live.screenText(), dumpText(headless.screen()));
  EXPECT_EQ(live.recorder.commands, headless.runner.commands);
  // The rocket's sweep sounds as it does on the PC: 100 to 150 Hz, 1.1 ticks each.
  ASSERT_GE(livePage.tones.size(), 51u);
  EXPECT_EQ(livePage.tones.front().frequencyHz, 100);
  EXPECT_NEAR(livePage.tones.front().durationMs, 60.4, 0.1);
  EXPECT_EQ(livePage.endStatus, std::nullopt);  // the host's end is playInBrowser's to tell
  const std::vector<std::string> journal = livePage.entries;
  // One entry for each wait: each took one step of the road, and PLAY's runs are entries too.
  EXPECT_EQ(journal.size(), road.steps.size() + live.recorder.commands.size());

  FakeHost replayPage;
  WebRun replay(replayPage, journal);
  replay.play();
  EXPECT_EQ(replay.status, 0);
  EXPECT_EQ(replay.screenText(), live.screenText());
  EXPECT_EQ(replayPage.presents, 1);  // only the screen reached, once live
  EXPECT_EQ(replayPage.waits, 0);
  EXPECT_TRUE(replayPage.tones.empty());
  EXPECT_TRUE(replayPage.entries.empty());
  EXPECT_TRUE(replayPage.rejections.empty());
  EXPECT_TRUE(replay.recorder.commands.empty());  // nothing of PLAY runs again
  EXPECT_EQ(replayPage.lastPicture, livePage.lastPicture);
}

TEST(WebDisplay, AGameBroughtBackGoesOnLiveAsIfNeverInterrupted) {
  const Road road = winningRoad();
  FakeHost livePage(road);
  WebRun live(livePage);
  live.play();
  ASSERT_EQ(live.status, 0);

  // Cut the journal after the first wait of the rocket's sweep: the rest is played live.
  std::size_t cut = 0, waitsSeen = 0;
  for (; cut < livePage.entries.size() && waitsSeen < 70; ++cut) {
    if (livePage.entries[cut][0] == 'w') ++waitsSeen;
  }
  const std::vector<std::string> kept(livePage.entries.begin(),
                                      livePage.entries.begin() + static_cast<std::ptrdiff_t>(cut));
  FakeHost resumedPage(roadFrom(road, waitsSeen));
  resumedPage.now = 77'000;  // a new visit: the page's clock starts elsewhere
  WebRun resumed(resumedPage, kept);
  resumed.play();
  EXPECT_EQ(resumed.status, 0);
  EXPECT_EQ(resumed.screenText(), live.screenText());
  // The journal goes on with the same entries: the game's clock carries on where it stood.
  const std::vector<std::string> rest(livePage.entries.begin() + static_cast<std::ptrdiff_t>(cut),
                                      livePage.entries.end());
  ASSERT_EQ(resumedPage.entries.size(), rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    ASSERT_EQ(resumedPage.entries[i], rest[i]) << "entry " << cut + i + 1;
  }
  EXPECT_GT(resumedPage.presents, 0);
}

TEST(WebDisplay, AJournalThatDoesNotFitIsSetAsideAndANewGameStarts) {
  std::vector<std::string> storage;
  for (const testing::MisfitJournal& c : testing::misfitJournals()) {
    Road road;
    road.modifier().answer("3");  // past the intro, and goodbye from the main menu
    keys(road, 3);
    FakeHost page(road);
    BrowserGame game{.seed = 1,
                     .journal = c.journal,
                     .animations = animationsFromData(storage),
                     .say = [](const std::string&) {},
                     .catalog = std::nullopt};
    try {
      playInBrowser(page, game);
    } catch (const RoadEnded&) {
    }
    ASSERT_EQ(page.rejections.size(), 1u);
    EXPECT_EQ(page.rejections[0], c.reason);
    EXPECT_EQ(page.endStatus, 0) << c.reason;  // the new game went on to its farewell
    ASSERT_FALSE(page.entries.empty());
    EXPECT_EQ(page.entries[0][0], 'p');  // its own journal, from the intro on
  }
}

TEST(WebDisplay, AJournalWithEntriesPastTheGamesEndIsSetAsideAsWell) {
  std::vector<std::string> storage;
  const auto game = [&storage](std::vector<std::string> journal) {
    return BrowserGame{.seed = 1,
                       .journal = std::move(journal),
                       .animations = animationsFromData(storage),
                       .say = [](const std::string&) {},
                       .catalog = std::nullopt};
  };
  Road road;
  road.modifier().answer("3");
  keys(road, 3);
  FakeHost first(road);
  try {
    playInBrowser(first, game({}));
  } catch (const RoadEnded&) {
  }
  ASSERT_EQ(first.endStatus, 0);
  std::vector<std::string> journal = first.entries;
  const std::size_t given = journal.size() + 1;
  journal.push_back("w" + std::to_string(kLatestTime) + ":49");  // one the game never reaches

  FakeHost again(road);
  try {
    playInBrowser(again, game(journal));
  } catch (const RoadEnded&) {
  }
  EXPECT_EQ(again.rejections,
            std::vector<std::string>{"the game ended with 1 of its " + std::to_string(given) +
                                     " entries not played back"});
  EXPECT_EQ(again.endStatus, 0);  // the new game went on to its farewell
  EXPECT_EQ(again.entries, first.entries);
}

TEST(WebDisplay, WhateverIsThrownInTheGameEndsItWithOne) {
  // The page's present() running out of memory stands for any fault inside the program.
  class FailingHost final : public WebHost {
   public:
    double nowMs() override { return 0; }
    void wait(std::optional<double>) override {}
    void takeKeys(std::vector<Key>&) override {}
    void present(const std::uint8_t*, int, int, const std::vector<PixelRect>&) override {
      throw std::bad_alloc();
    }
    void tone(int, double) override {}
    void silence() override {}
    void text(const std::vector<std::string>&, std::string_view) override {}
    void waiting(std::string_view) override {}
    void journal(const std::string&) override {}
    void journalRejected(const std::string&) override {}
    void ended(int status) override { ends.push_back(status); }
    std::vector<int> ends;
  } page;
  std::vector<std::string> storage;
  EXPECT_EQ(playInBrowser(page, {.seed = 1,
                                 .journal = {},
                                 .animations = animationsFromData(storage),
                                 .say = [](const std::string&) {},
                                 .catalog = std::nullopt}),
            1);
  EXPECT_EQ(page.ends, std::vector<int>{1});
}

TEST(WebDisplay, AStillScreenWaitsWithNoTimerAndABlinkingOneWakesOnlyForTheBlink) {
  FakeHost page;
  WebDisplay shown(page);
  PageJournal keeper(page);
  JournalingDisplay display(shown, {}, &keeper);
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console(display, random, runner);
  ASSERT_FALSE(display.replaying());  // an empty journal: live at once

  console.printLine("ODOTA");
  EXPECT_THROW(console.waitKeyOrSeconds(0), RoadEnded);
  EXPECT_EQ(page.waitLimits, (std::vector<std::optional<double>>{std::nullopt}));
  const int stillPresents = page.presents;

  page.waitLimits.clear();
  console.setColor(31, 1);  // blinking white on blue
  console.printLine("VILKKUU");
  console.waitKeyOrSeconds(2);  // 36 ticks, just under two seconds
  ASSERT_FALSE(page.waitLimits.empty());
  for (const std::optional<double>& limit : page.waitLimits) {
    ASSERT_TRUE(limit.has_value());
    EXPECT_LE(*limit, 250.0);
    EXPECT_EQ(*limit, std::floor(*limit)) << "a timer of whole milliseconds";
  }
  // A picture for the text, and one more for each half of the blink: 1.98 s holds 7 flips.
  EXPECT_EQ(page.presents - stillPresents, 1 + 7);
  EXPECT_EQ(page.entries.back(), "w" + std::to_string(display.clock().now()));
}

TEST(WebDisplay, TheCursorsBlinkHandsThePageOnlyItsCell) {
  FakeHost page;  // no keys: the question waits, blinking, until the page gives up
  WebDisplay display(page);
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console(display, random, runner);
  console.printLine("KUKA OLET?");
  EXPECT_THROW(console.inputLine("NIMI? "), RoadEnded);

  ASSERT_GE(page.changedAreas.size(), 4u);
  EXPECT_EQ(page.changedAreas.front(), (std::vector<PixelRect>{{0, 0, 640, 400}}));
  // After the question is drawn, each half of the blink is the cell after "NIMI? " on row 2.
  const PixelRect cursorCell{6 * 8, 1 * 16, 8, 16};
  for (std::size_t i = 2; i < page.changedAreas.size(); ++i) {
    EXPECT_EQ(page.changedAreas[i], std::vector<PixelRect>{cursorCell}) << "picture " << i;
  }
}

// The page offers buttons or the keyboard's field by what the game waits for, so that is told
// before the wait's text: a timed pause must never look like a question to it.
TEST(WebDisplay, AnAnswerTypedIsNotToldAgainAndEachWaitSaysFirstWhatItIsFor) {
  Road road;
  road.answer("AB").letTimePass();
  FakeHost page(road);
  WebRun run(page);
  Console& console = run.console;
  console.printLine("KUKA OLET?");
  EXPECT_EQ(console.inputLine("NIMI? "), "AB");
  console.printLine("HETKI");
  console.waitKeyOrSeconds(1);  // a timed pause: no key is asked for
  console.printLine("KIITOS");
  EXPECT_THROW(console.waitKeyOrSeconds(0), RoadEnded);
  EXPECT_EQ(page.told, (std::vector<std::string>{"<line>", "KUKA OLET?", "NIMI? ", "<time>",
                                                 "HETKI", "<key>", "KIITOS", "Paina Enteriä."}));
}

// The page keeps the screen it shows from the text that starts it: an answer refused ("Redo
// from start") adds to the screen, and the ask for a key is told aside, on no screen.
TEST(WebDisplay, EachTextSaysHowItStandsToTheScreen) {
  Road road;
  road.answer("1,2").answer("1");
  FakeHost page(road);
  WebRun run(page);
  Console& console = run.console;
  console.printLine("OLET RANNALLA.");
  console.printLine("1 = UIMAAN");
  EXPECT_EQ(console.inputLine("MIKÄ ON VALINTASI? "), "1");
  console.clearScreen();
  console.printLine("VESI ON KYLMÄÄ.");
  EXPECT_THROW(console.waitKeyOrSeconds(0), RoadEnded);
  EXPECT_EQ(page.told, (std::vector<std::string>{"<line>", "OLET RANNALLA.", "1 = UIMAAN",
                                                 "MIKÄ ON VALINTASI? ", "", "Redo from start",
                                                 "MIKÄ ON VALINTASI? ", "<key>", "VESI ON KYLMÄÄ.",
                                                 "Paina Enteriä."}));
  EXPECT_EQ(page.parts, (std::vector<std::string>{"screen", "more", "screen", "aside"}));
}

/// Plays `road` on the web front end; every text told of the screen must be on the screen the
/// game showed as it was told.
void expectNothingInvented(const Road& road, const std::string& what) {
  FakeHost page(road);
  WebRun run(page);
  testing::HeardLines heard;
  page.onText = [&](const std::vector<std::string>& lines, std::string_view part) {
    if (part == text_part::kAside) return;
    if (part == text_part::kScreen) heard.screenStarts();
    for (const std::string& line : heard.notShown(lines, run.console.screen().text)) {
      ADD_FAILURE() << what << ": \"" << line << "\" is on no screen:\n" << run.screenText();
    }
  };
  run.play();
}

// Switzerland's English question asked again and again reaches the bottom row, where a long
// answer scrolls the text area as it is typed: the answer is not told, nor anything else that
// the screen does not show.
TEST(WebDisplay, ALongAnswerThatScrollsTheScreenTellsNoLineTheScreenDoesNotShow) {
  Road road;
  mainMenuToTheFlight(road);
  quietFlight(road).modifier().modifier().answer("NEIN");
  for (int i = 0; i < 12; ++i) road.answer("EH");
  road.answer(std::string(150, 'A')).answer("YES");
  expectNothingInvented(road, "Switzerland");
}

// Some way along the winning road, then answers at random, long ones among them.
TEST(WebDisplay, RandomAnswersTellNoLineTheScreenDoesNotShow) {
  const Road winning = winningRoad();
  const std::string longest(150, 'A');
  const std::string words[] = {"1", "2", "3", "4", "JA", "NEIN", "YES", "NO", "11", longest};
  std::mt19937 pick(2027);
  for (int program = 0; program < 40; ++program) {
    Road road = roadFrom(winning, 0);
    road.steps.resize(pick() % winning.steps.size());
    for (int i = 0; i < 60; ++i) {
      if (pick() % 5 == 0) {
        road.modifier();
      } else {
        road.answer(words[pick() % std::size(words)]);
      }
    }
    expectNothingInvented(road, "program " + std::to_string(program));
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(WebDisplay, TheTextIsToldOnceForEachQuestionNotForEachTypedKeyAndAnimationsAreNamed) {
  Road road;
  for (char c : std::string("12")) road.steps.push_back(RoadStep{false, Key::character(c)});
  FakeHost page(road);
  WebRun run(page);
  run.play();
  int prompts = 0;
  for (const std::string& line : page.told) {
    if (line.find("Pajupillipaja") != std::string::npos) ++prompts;
  }
  EXPECT_EQ(prompts, 1);
  ASSERT_GE(page.told.size(), 2U);
  EXPECT_EQ(page.told[0], "<animation>");       // told as the wait it is, which a key ends
  EXPECT_EQ(page.told[1], "Animaatio: alku.");  // the intro named as it starts
  EXPECT_EQ(std::count(page.told.begin(), page.told.end(), "<animation>"), 1);
  EXPECT_EQ(page.told[2], "<line>");  // the title's question after it is told as one again
}

}  // namespace
}  // namespace jorkki
