// The game in each language it has besides Finnish: the winning road from the intro to the end,
// the random player in every scene, and every screen they wait on keeps the Finnish screen's
// layout and shows no Finnish text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

/// The winning road's pieces as one action a wait.
class Actions {
 public:
  Actions& answer(std::string_view text) {
    // The text is copied into the action, which is run later and possibly more than once, when the
    // caller's characters may be gone.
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
  Actions& add(RoadAction action) {
    // The order of the list is the order of the road; a step that is moved or dropped would shift
    // the answers behind it to other questions.
    list.push_back(std::move(action));
    return *this;
  }
};

// Records the road without playing it: the recorder offers the same calls as the display that the
// test of the whole road passes to winningRoad.
std::vector<RoadAction> winningActions() {
  Actions actions;
  winningRoad(actions);
  return actions.list;
}

/// The Finnish texts that read otherwise in `catalog`, long enough not to turn up by chance
/// inside a translated line, and with a letter: a row of stars is no language's.
std::vector<std::string_view> finnishOnlyTexts(const Catalog& catalog) {
  std::vector<std::string_view> texts;
  for (const CatalogEntry& entry : catalog.entries) {
    std::string_view original = entry.original;
    while (!original.empty() && original.front() == ' ') original.remove_prefix(1);
    while (!original.empty() && original.back() == ' ') original.remove_suffix(1);
    const bool hasLetter = std::ranges::any_of(
        original, [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; });
    if (original.size() >= 6 && hasLetter &&
        entry.translation.find(original) == std::string_view::npos) {
      texts.push_back(original);
    }
  }
  return texts;
}

// The list of Finnish texts depends on the catalog, so it is made anew on each call and not kept
// in a static, which would hold on to the first language's list.
void expectNoFinnish(const Catalog& catalog, const TextScreen& screen, std::string_view where) {
  const std::string shown = dumpText(screen);
  for (std::string_view text : finnishOnlyTexts(catalog)) {
    EXPECT_EQ(shown.find(text), std::string::npos)
        << catalog.language << ", " << where << ": Finnish \"" << text << "\" on the screen\n"
        << shown;
  }
}

void expectSameLayout(const Catalog& catalog, const std::vector<RoadAction>& actions,
                      const std::vector<double>& randoms, std::string_view road) {
  // The Finnish run is the yardstick. Both runs get identical actions and random numbers, so a
  // difference between them comes from the catalog.
  const auto finnish = screensAlong(actions, randoms, nullptr);
  const auto translated = screensAlong(actions, randoms, &catalog);
  for (const std::string& fault : roadLayoutFaults(finnish, translated)) {
    ADD_FAILURE() << catalog.language << ", " << road << ": " << fault;
  }
  // Checks the words of the final screen, while the layout comparison above is given the whole
  // road.
  if (!translated.empty()) expectNoFinnish(catalog, translated.back().text, road);
}

// The loops over the built-in catalogs would pass without checking anything if there were none;
// this test makes sure that there is at least one.
TEST(Translations, EnglishIsBuiltIn) { EXPECT_NE(findCatalog("en"), nullptr); }

TEST(Translations, TheWinningRoadFromTheIntroToTheClosingScreen) {
  for (const Catalog& catalog : builtInCatalogs()) {
    // A fresh run for each language, so that no scene, exit status or command from the previous
    // one counts towards the next.
    GameRun run;
    run.console.setCatalog(&catalog);
    winningRoad(run.display);
    run.playFromStart();
    // Guards the dereference below. A failure here ends the whole test, so the languages behind
    // this one are not tried.
    ASSERT_TRUE(run.exitStatus) << catalog.language << "\n" << run.describe();
    EXPECT_EQ(*run.exitStatus, 0);
    EXPECT_EQ(run.current(), Scene::Ending);
    EXPECT_FALSE(run.entered(Scene::GameOver));
    EXPECT_EQ(run.runner.commands,
              (std::vector<std::string>{"PLAY anima1.anm", "PLAY ANIMA3.ANM"}));
    // Input left over would mean that the game ended earlier than the road expects.
    EXPECT_TRUE(run.display.scriptDone());
  }
}

TEST(Translations, EveryScreenOfTheWinningRoadKeepsItsLayoutAndIsTranslated) {
  // Recorded once, outside the loop, since the steps are the same in each language.
  const std::vector<RoadAction> actions = winningActions();
  for (const Catalog& catalog : builtInCatalogs()) {
    expectSameLayout(catalog, actions, {}, "the winning road");
    // expectSameLayout looks for Finnish on the last screen alone, so the road is played again
    // here to check the screen at each wait, named by its scene.
    for (const WaitSnapshot& screen : screensAlong(actions, {}, &catalog)) {
      expectNoFinnish(catalog, screen.text, sceneName(screen.scene));
    }
  }
}

TEST(Translations, EveryPlaceTheRandomPlayerReachesKeepsItsLayout) {
  RandomPlayer player(1997);
  // As many waits as reach every scene in the random walk test: a way to every place.
  EXPECT_TRUE(player.play(600'000).unreached().empty());
  // A way carries its random numbers along with its actions. Replaying one without the other could
  // lead to different scenes.
  for (const RandomPlayer::Way& way : player.ways()) {
    std::vector<RoadAction> actions;
    for (const RandomPlayer::Action& action : way.actions) {
      // Each wrapper owns a copy of its action, so the list does not depend on the loop variable.
      actions.push_back([action](GameRun& run) { RandomPlayer::perform(run, action); });
    }
    for (const Catalog& catalog : builtInCatalogs()) {
      expectSameLayout(catalog, actions, way.randoms, "a random road");
    }
  }
}

TEST(Translations, EveryFarewellAndTheCreditsKeepTheirLayout) {
  const auto farewell = [](int r, const Catalog* catalog) {
    GameRun run;
    run.console.setCatalog(catalog);
    run.console.setColor(15, 0);
    // Both exceptions are ways for a farewell to end, not failures; the screen stays in the run
    // and is read afterwards.
    try {
      showFarewell(run.console, r);
    } catch (const ProgramExit&) {
    } catch (const ScriptFinished&) {
    }
    // The screen is returned by value because the run that owns it ends with this function.
    return run.console.screen().text;
  };
  for (const Catalog& catalog : builtInCatalogs()) {
    // Both ends are included, which makes 22 farewells in each language.
    for (int r = 0; r <= 21; ++r) {
      const TextScreen translated = farewell(r, &catalog);
      for (const std::string& fault : layoutFaults(farewell(r, nullptr), translated)) {
        ADD_FAILURE() << catalog.language << ", farewell " << r << ": " << fault;
      }
      expectNoFinnish(catalog, translated, "farewell " + std::to_string(r));
    }
  }
}

TEST(Translations, TheCreditsRowsInTheGamesOwnLanguageAreWholeUnderTheirName) {
  // Each row: the text, the game's name over it in white, the rest; no piece cut short.
  const struct {
    int row;
    const char* before;
    const char* after;
  } rows[] = {{5, "Kiitos kun pelasit", "-peliä! Kerro kavereillesi!"},
              {11, "Pelaa ja nauti, sillä", "ei odota ikuisesti!"}};
  // The null pointer stands for Finnish, which has no catalog of its own, so the original credits
  // go through the same checks.
  std::vector<const Catalog*> languages = {nullptr};
  for (const Catalog& catalog : builtInCatalogs()) languages.push_back(&catalog);
  for (const Catalog* catalog : languages) {
    GameRun run;
    run.console.setCatalog(catalog);
    try {
      showCreditsPage(run.console);
    } catch (const ProgramExit&) {
    }
    const TextScreen& screen = run.console.screen().text;
    for (const auto& r : rows) {
      const std::string shown = rowText(screen, r.row);
      // Without a catalog tr gives the text back unchanged, so one comparison serves Finnish and
      // the translations alike.
      const std::string before(run.console.tr(r.before));
      const std::string after(run.console.tr(r.after));
      ASSERT_TRUE(shown.starts_with("  " + before)) << shown;
      // Starts behind the indent and the translated text, both measured in bytes, as find expects.
      const auto name = shown.find("JORKKI", 2 + before.size());
      ASSERT_NE(name, std::string::npos) << shown;
      EXPECT_NE(shown.find(after, name + 6), std::string::npos) << shown;
      // Turns a byte offset into a screen column by counting CP437 bytes, one to a cell. With the
      // 18 letters of row 5 behind two blanks, and one blank before the name, the offset is 21 and
      // the name starts in column 22. Using the byte offset directly would land too far right
      // after a letter such as ä.
      const int nameColumn = static_cast<int>(utf8ToCp437(shown.substr(0, name)).size()) + 1;
      for (int col = nameColumn; col < nameColumn + 6; ++col) {
        // Checked cell by cell, so a name that is partly overdrawn in another colour fails at the
        // column concerned.
        EXPECT_EQ(screen.at(r.row, col).attr, 0x4f) << shown << " column " << col;
      }
    }
  }
}

TEST(Translations, EachTranslationsCreditsPutTheNameOneBlankBehindItsText) {
  for (const Catalog& catalog : builtInCatalogs()) {
    GameRun run;
    run.console.setCatalog(&catalog);
    try {
      showCreditsPage(run.console);
    } catch (const ProgramExit&) {
    }
    for (auto [row, before] :
         {std::pair{5, "Kiitos kun pelasit"}, std::pair{11, "Pelaa ja nauti, sillä"}}) {
      const std::string shown = rowText(run.console.screen().text, row);
      EXPECT_TRUE(shown.starts_with("  " + std::string(run.console.tr(before)) + " JORKKI"))
          << catalog.language << ": " << shown;
    }
  }
}

TEST(Translations, TheTitleScreensMenuRuleIsAsWideAsItsHeadingAndTheIntroductionLeavesAGap) {
  std::vector<const Catalog*> languages = {nullptr};
  for (const Catalog& catalog : builtInCatalogs()) languages.push_back(&catalog);
  for (const Catalog* catalog : languages) {
    const std::string_view language = catalog ? catalog->language : kFinnish;
    const std::vector<WaitSnapshot> waits = screensAlong({}, {}, catalog);
    ASSERT_FALSE(waits.empty()) << language;
    const TextScreen& title = waits.front().text;
    const auto runFrom = [&](int row, auto belongs) {
      int col = 32;
      while (col <= TextScreen::kColumns && belongs(title.at(row, col).ch)) ++col;
      return col - 32;
    };
    const int heading = runFrom(3, [](std::uint8_t ch) { return ch != ' '; });
    const int rule = runFrom(4, [](std::uint8_t ch) { return ch == 196; });
    EXPECT_GT(heading, 0) << language;
    EXPECT_EQ(rule, heading) << language << "\n" << dumpText(title);
    for (int row = 6; row <= 15; ++row) {
      EXPECT_EQ(title.at(row, 24).ch, ' ')
          << language << ": the introduction's row " << row << " touches the frame\n"
          << rowText(title, row);
    }
  }
}

TEST(Translations, TheRandomPlayerPlaysEveryScene) {
  for (const Catalog& catalog : builtInCatalogs()) {
    // The player is given the catalog here, so it walks in the translated game itself instead of
    // having Finnish ways replayed.
    RandomPlayer player(1997, &catalog);
    const RandomPlayReport report = player.play(600'000);
    for (const std::string& fault : report.faults)
      ADD_FAILURE() << catalog.language << ": " << fault;
    std::string missing;
    // Collects the scenes into one message, so a failure shows the full gap for that language.
    for (Scene s : report.unreached()) missing += " " + std::string(sceneName(s));
    EXPECT_TRUE(missing.empty()) << catalog.language << " never reached:" << missing;
  }
}

}  // namespace
}  // namespace jorkki
