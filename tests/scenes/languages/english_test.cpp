// The game in English: the winning road from the intro to the end, the random player in every
// scene, and every screen they see keeps the Finnish screen's layout and shows no Finnish text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/catalog.h"
#include "console/cp437.h"
#include "frontends/headless/game_run.h"
#include "frontends/headless/language_layout.h"
#include "frontends/headless/random_player.h"
#include "frontends/headless/winning_road.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

const Catalog* english() { return findCatalog("en"); }

/// The winning road's pieces as one action a wait.
class Actions {
 public:
  // The action runs long after this call, so it keeps its own copy of the text; a stored view
  // could outlive the characters it points to.
  Actions& answer(std::string_view text) {
    return add([t = std::string(text)](GameRun& run) { run.display.answer(t); });
  }
  Actions& modifier() {
    return add([](GameRun& run) { run.display.modifier(); });
  }
  Actions& letTimePass() {
    return add([](GameRun& run) { run.display.letTimePass(); });
  }
  std::vector<RoadAction> list;

 private:
  // Returning the object itself lets the calls be chained, as they are on a display script.
  Actions& add(RoadAction action) {
    list.push_back(std::move(action));
    return *this;
  }
};

// winningRoad also accepts a display, as the test of the whole road shows. Handing it this
// recorder instead yields the same steps as a list that can be replayed in either language.
std::vector<RoadAction> winningActions() {
  Actions actions;
  winningRoad(actions);
  return actions.list;
}

/// The Finnish texts that read differently in English, long enough not to turn up by chance
/// inside an English line.
std::vector<std::string_view> finnishOnlyTexts() {
  // The views point into the catalog's own entries, not into copies, so the list is valid as long
  // as those entries are.
  std::vector<std::string_view> texts;
  for (const CatalogEntry& entry : english()->entries) {
    std::string_view original = entry.original;
    while (!original.empty() && original.front() == ' ') original.remove_prefix(1);
    while (!original.empty() && original.back() == ' ') original.remove_suffix(1);
    // The length is counted in UTF-8 bytes after trimming, so Ä counts as two. An original that is
    // still contained in its translation is left out, since finding it on an English screen would
    // prove nothing.
    if (original.size() >= 6 && entry.translation.find(original) == std::string_view::npos) {
      texts.push_back(original);
    }
  }
  return texts;
}

void expectNoFinnish(const TextScreen& screen, std::string_view where) {
  // Built once, on the first call, and shared by the later ones. Building it dereferences
  // english(), which is why the tests check that pointer before they get here.
  static const std::vector<std::string_view> finnish = finnishOnlyTexts();
  const std::string shown = dumpText(screen);
  for (std::string_view text : finnish) {
    EXPECT_EQ(shown.find(text), std::string::npos)
        << where << ": Finnish \"" << text << "\" on the English screen\n"
        << shown;
  }
}

// Plays the same actions and random numbers twice, first without a catalog, which means Finnish,
// then in English, so that the language is the one thing that differs between the two lists of
// screens.
void expectSameLayout(const std::vector<RoadAction>& actions, const std::vector<double>& randoms,
                      std::string_view road) {
  const auto finnish = screensAlong(actions, randoms, nullptr);
  const auto translated = screensAlong(actions, randoms, english());
  for (const std::string& fault : roadLayoutFaults(finnish, translated)) {
    ADD_FAILURE() << road << ": " << fault;
  }
  // Looks for Finnish on the last screen of the road alone; back() needs a list that is not empty.
  if (!translated.empty()) expectNoFinnish(translated.back().text, road);
}

TEST(English, IsBuiltIn) { ASSERT_NE(english(), nullptr); }

TEST(English, TheWinningRoadFromTheIntroToTheClosingScreen) {
  // A failed assertion ends just the test it stands in, so the other tests that use the catalog
  // repeat this check.
  ASSERT_NE(english(), nullptr);
  GameRun run;
  run.console.setCatalog(english());
  winningRoad(run.display);
  run.playFromStart();
  // The status is empty unless the program has exited, so this has to hold before the next line
  // dereferences it.
  ASSERT_TRUE(run.exitStatus) << run.describe();
  EXPECT_EQ(*run.exitStatus, 0);
  EXPECT_EQ(run.current(), Scene::Ending);
  EXPECT_FALSE(run.entered(Scene::GameOver));
  EXPECT_EQ(run.runner.commands, (std::vector<std::string>{"PLAY anima1.anm", "PLAY ANIMA3.ANM"}));
  EXPECT_TRUE(run.display.scriptDone());
  // The expected start comes from the catalog itself, so rewording the translation does not break
  // the test. Four bytes are compared.
  EXPECT_EQ(
      run.row(1).substr(0, 4),
      std::string(
          english()->translate(
              {}, "PELI ON NYT PELATTU LÄPI! MUTTA MITÄ IHMETTÄ JORKKI TEKEE AURINKORASVALLA"))
          .substr(0, 4));
}

TEST(English, EveryScreenOfTheWinningRoadKeepsItsLayoutAndIsInEnglish) {
  ASSERT_NE(english(), nullptr);
  const std::vector<RoadAction> actions = winningActions();
  expectSameLayout(actions, {}, "the winning road");
  for (const WaitSnapshot& screen : screensAlong(actions, {}, english())) {
    expectNoFinnish(screen.text, sceneName(screen.scene));
  }
}

TEST(English, EveryPlaceTheRandomPlayerReachesKeepsItsLayout) {
  ASSERT_NE(english(), nullptr);
  RandomPlayer player(1997);
  // The walk itself is made in Finnish; the loop below then replays the ways it found in both
  // languages.
  player.play(200'000);
  for (const RandomPlayer::Way& way : player.ways()) {
    std::vector<RoadAction> actions;
    for (const RandomPlayer::Action& action : way.actions) {
      // The action is captured by value because the recorded list is replayed after this loop.
      actions.push_back([action](GameRun& run) { RandomPlayer::perform(run, action); });
    }
    expectSameLayout(actions, way.randoms, "a random road");
  }
}

TEST(English, EveryFarewellAndTheCreditsKeepTheirLayout) {
  ASSERT_NE(english(), nullptr);
  for (int r = 0; r <= 21; ++r) {
    const auto farewell = [r](const Catalog* catalog) {
      GameRun run;
      run.console.setCatalog(catalog);
      run.console.setColor(15, 0);
      // A farewell may leave by either exception, and what it has drawn by then is what gets
      // compared. Without the handlers the return below would be skipped.
      try {
        showFarewell(run.console, r);
      } catch (const ProgramExit&) {
      } catch (const ScriptFinished&) {
      }
      return run.console.screen().text;
    };
    const TextScreen translated = farewell(english());
    for (const std::string& fault : layoutFaults(farewell(nullptr), translated)) {
      ADD_FAILURE() << "farewell " << r << ": " << fault;
    }
    expectNoFinnish(translated, "farewell " + std::to_string(r));
  }
}

TEST(English, TheCreditsRowsInTheGamesOwnLanguageAreDrawnForEachLanguage) {
  // Each row: the text, the game's name over it in white, the rest; no piece cut short.
  const struct {
    int row;
    const char* before;
    const char* after;
  } rows[] = {{5, "Kiitos kun pelasit", "-peliä! Kerro kavereillesi!"},
              {11, "Pelaa ja nauti, sillä", "ei odota ikuisesti!"}};
  // The cast gives both elements of the braced list one type; a bare nullptr beside a Catalog
  // pointer would not compile here.
  for (const Catalog* catalog : {static_cast<const Catalog*>(nullptr), english()}) {
    GameRun run;
    run.console.setCatalog(catalog);
    try {
      showCreditsPage(run.console);
    } catch (const ProgramExit&) {
    }
    const TextScreen& screen = run.console.screen().text;
    for (const auto& r : rows) {
      const std::string shown = rowText(screen, r.row);
      const std::string before(run.console.tr(r.before));
      const std::string after(run.console.tr(r.after));
      ASSERT_TRUE(shown.starts_with("  " + before)) << shown;
      // The search begins behind the two blanks of indent and the text, so a JORKKI inside the
      // text itself cannot be taken for the name.
      const auto name = shown.find("JORKKI", 2 + before.size());
      ASSERT_NE(name, std::string::npos) << shown;
      EXPECT_NE(shown.find(after, name + 6), std::string::npos) << shown;
      // find counts UTF-8 bytes, while the screen counts cells. In CP437 a character is one byte,
      // so the converted length is the number of columns before the name. The Finnish text of row
      // 11 with its indent takes 24 bytes but 23 columns, because of the ä. The added one is there
      // because columns start at 1.
      const int nameColumn = static_cast<int>(utf8ToCp437(shown.substr(0, name)).size()) + 1;
      for (int col = nameColumn; col < nameColumn + 6; ++col) {
        // 0x4f is bright white, 15, on background 4, checked on the six cells of the name.
        EXPECT_EQ(screen.at(r.row, col).attr, 0x4f) << shown << " column " << col;
      }
      if (catalog) {
        EXPECT_EQ(shown.substr(2 + before.size(), 7), " JORKKI") << "one blank in English";
      }
    }
  }
}

TEST(English, TheRandomPlayerPlaysEverySceneInEnglish) {
  ASSERT_NE(english(), nullptr);
  RandomPlayer player(1997, english());
  const RandomPlayReport report = player.play(600'000);
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
  // Gathers the names first, so that one failure lists all the scenes that were missed.
  std::string missing;
  for (Scene s : report.unreached()) missing += " " + std::string(sceneName(s));
  EXPECT_TRUE(missing.empty()) << "never reached:" << missing;
}

}  // namespace
}  // namespace jorkki
