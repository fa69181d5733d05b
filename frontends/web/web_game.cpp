/*
 * Puts one browser game together from its display, random numbers, animations and console, and
 * plays it to the end. The display's clock is what makes a replay repeat itself: the generator is
 * seeded from it, and it moves by the journal's entries while these are played back. A journal
 * that is rejected ends the first attempt, and a second one starts with everything built anew.
 */
#include "frontends/web/web_game.h"

#include "app/options.h"
#include "console/console.h"
#include "frontends/plain/plain_display.h"
#include "scenes/game.h"
#include "shell/game_loop.h"

namespace jorkki {

// The same seed and the same clock reading give the same numbers again, which a replay depends on.
void SeededRandom::seedFromTimeOfDay() {
  // The clock's milliseconds stand in for the time of day; the multiplier spreads them over all
  // 24 bits of the generator.
  const auto millis = static_cast<std::uint32_t>(clock_.now() / 1000);
  generator_.seed(seed_ ^ (millis * 2654435761u));
  generator_.next();
}

LaunchResult JournaledRunner::run(const std::string& commandLine) {
  // The question itself may change the state: when the journal has just run out, replaying() goes
  // live and this program is really run.
  if (display_.replaying()) {
    display_.skipOutsideProgram();
    return LaunchResult::Ran;
  }
  display_.announce(announcementFor(commandLine, catalog_));  // as the line-by-line game names it
  return live_.run(commandLine);
}

// The choice is all or nothing: one file in the language's folder is enough to leave out every
// file at the top. Files in other folders are taken in neither case.
std::vector<anim::EmbeddedFile> animationsFor(std::string_view language,
                                              const std::vector<anim::EmbeddedFile>& packed) {
  std::vector<anim::EmbeddedFile> own, common;
  const std::string folder = std::string(language) + "/";
  for (const anim::EmbeddedFile& file : packed) {
    if (language != kFinnish && file.name.starts_with(folder)) {
      // The folder is cut from the name, "en/anima1.anm" becoming "anima1.anm", so a program asks
      // for the same name in each language.
      own.push_back({file.name.substr(folder.size()), file.bytes});
    } else if (file.name.find('/') == std::string_view::npos) {
      common.push_back(file);
    }
  }
  return own.empty() ? common : own;
}

void useLanguagePack(const LanguagePack& pack, BrowserGame& game) {
  addLoadedCatalog(pack.catalog());
  game.animations.insert(game.animations.end(), pack.files.begin(), pack.files.end());
}

std::optional<std::string> languageOfArguments(int argc, const char* const* argv,
                                               std::string& error) {
  const CommandLine commandLine = parseCommandLine(argc, argv);
  if (commandLine.action == CommandLine::Action::Error) {
    error = usageError(commandLine);
    return std::nullopt;
  }
  return chooseLanguage(commandLine, nullptr);  // a page has no settings of its own
}

namespace {

// The order of the objects matters: each refers to ones made before it, and they are destroyed in
// reverse.
int playOnce(WebHost& host, const BrowserGame& game, std::vector<std::string> journal) {
  const Catalog* catalog = findCatalog(game.language);
  WebDisplay display(host, std::move(journal), catalog);
  SeededRandom random(game.seed, display.clock());
  anim::InProcessRunner player(display, animationsFor(game.language, game.animations), game.say);
  JournaledRunner runner(display, player, catalog);
  Console console(display, random, runner);
  console.setCatalog(catalog);
  Game state{console, {}};
  const int status = playGame(state);
  display.finish();
  return status;
}

}  // namespace

int playInBrowser(WebHost& host, BrowserGame game) {
  int status = 0;
  try {
    status = playOnce(host, game, std::move(game.journal));
  } catch (const JournalRejected& rejected) {
    host.journalRejected(rejected.reason);
    // The seed is the same as in the first attempt, but the new display's clock starts from zero
    // and its journal is empty.
    status = playOnce(host, game, {});
  }
  host.ended(status);
  return status;
}

}  // namespace jorkki
