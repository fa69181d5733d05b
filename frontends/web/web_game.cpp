#include "frontends/web/web_game.h"

#include <exception>

#include "frontends/transcript/transcript.h"
#include "shell/game_loop.h"

namespace jorkki {

LaunchResult NamedAnimations::run(const std::string& commandLine) {
  // As the line-by-line game names it, in the game's language.
  display_.announce(announcementFor(commandLine, display_.catalog()));
  return player_.run(commandLine);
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
  game.catalog = pack.catalog();
  for (const PackedFile& file : pack.files) game.animations.push_back({file.name, file.bytes});
}

PageLanguage languageOfPage(std::string_view asked, std::optional<std::string> packBytes,
                            std::string_view version) {
  PageLanguage out;
  if (asked.empty() || asked == kFinnish) return out;
  if (!packBytes) {
    out.rejected = "no language pack was given for the language asked for";
    return out;
  }
  std::optional<LanguagePack> pack = readLanguagePack(std::move(*packBytes), out.rejected);
  if (!pack) return out;
  if (pack->language != asked) {
    out.rejected = "the language pack is of another language than the one asked for";
  } else if (pack->version != version) {
    out.rejected = "the language pack was made for another version of the game";
  } else {
    out.pack = std::move(pack);
  }
  return out;
}

namespace {

int playOnce(WebHost& host, const BrowserGame& game, JournalReplay journal) {
  const Catalog* catalog = game.catalog ? &*game.catalog : nullptr;
  const std::size_t given = journal.size();
  WebDisplay shown(host);
  PageJournal keeper(host);
  JournalingDisplay display(shown, std::move(journal), &keeper);
  SeededRandom random(game.seed, display.clock());
  anim::InProcessRunner player(display, animationsFor(game.language(), game.animations), game.say);
  NamedAnimations named(shown, player);
  JournaledRunner runner(display, named);
  const int status = play(display, random, runner, catalog);
  if (const std::size_t left = display.entriesLeft(); left > 0) {
    throw JournalRejected{"the game ended with " + std::to_string(left) + " of its " +
                          std::to_string(given) + " entries not played back"};
  }
  display.showReached();
  shown.finish();
  return status;
}

}  // namespace

int playInBrowser(WebHost& host, BrowserGame game) {
  int status = 1;
  try {
    try {
      status = playOnce(host, game, std::move(game.journal));
    } catch (const JournalRejected& rejected) {
      host.journalRejected(rejected.reason);
      status = playOnce(host, game, {});
    }
  } catch (const std::exception&) {  // out of memory, a fault of the program's: it ends
    status = 1;
  }
  host.ended(status);
  return status;
}

}  // namespace jorkki
