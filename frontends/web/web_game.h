// The whole game in a browser, over any WebHost: the page's display under the journal's layer,
// the journal played back first, then live; a journal that does not fit is set aside (the host
// is told) and a new game starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/catalog.h"
#include "console/clock.h"
#include "console/external.h"
#include "console/language_pack.h"
#include "console/random.h"
#include "frontends/web/web_display.h"
#include "frontends/web/web_host.h"
#include "journal/journal.h"
#include "journal/journaling_display.h"
#include "player/in_process_runner.h"

namespace jorkki {

/// The journal's entries, handed to the page as they come: it keeps them in its storage.
class PageJournal final : public JournalKeeper {
 public:
  explicit PageJournal(WebHost& host) : host_(host) {}
  void keep(const JournalEntry& entry) override { host_.journal(encodeEntry(entry)); }

 private:
  WebHost& host_;
};

/// An animation named in the text for a screen reader as the line-by-line game names it, then
/// played.
class NamedAnimations final : public CommandRunner {
 public:
  NamedAnimations(WebDisplay& display, CommandRunner& player)
      : display_(display), player_(player) {}
  LaunchResult run(const std::string& commandLine) override;

 private:
  WebDisplay& display_;
  CommandRunner& player_;
};

struct BrowserGame {
  std::uint32_t seed = 0;
  JournalReplay journal;
  std::vector<anim::EmbeddedFile> animations;  // data/ as packed: "anima1.anm", "en/anima1.anm"
  anim::Say say;                               // what PLAY would have written on the terminal
  std::optional<Catalog> catalog;              // the language's texts; none: Finnish

  std::string_view language() const { return catalog ? catalog->language : kFinnish; }
};

/// The files PLAY finds in `language`: those of its own folder ("en/anima1.anm" as
/// "anima1.anm") where it has one, else the game's own at the top of data/, as the terminal
/// game chooses its data folder.
std::vector<anim::EmbeddedFile> animationsFor(std::string_view language,
                                              const std::vector<anim::EmbeddedFile>& packed);

/// The language the page asks for, as the game gets it: the language's pack, checked, or
/// Finnish and the reason the pack cannot be had.
struct PageLanguage {
  std::optional<LanguagePack> pack;  // none: Finnish
  std::string rejected;              // why the language asked for is not played; empty: it is
};

/// `asked` (a language code; empty or "fi": Finnish) with `packBytes`, the pack the page
/// fetched for it (none: it gave none). A pack is taken only when it reads, is of that language
/// and was made for `version`, the story this program plays.
PageLanguage languageOfPage(std::string_view asked, std::optional<std::string> packBytes,
                            std::string_view version);

/// Makes the language of `pack` the game's: its catalogue the texts the console looks up and
/// its files the animations PLAY finds. The pack must outlive the game.
void useLanguagePack(const LanguagePack& pack, BrowserGame& game);

/// Plays the game to its end and tells the host how it ended; returns the exit status. A journal
/// that does not fit the game (nor has every entry played back) is set aside through
/// journalRejected and a new game starts; whatever else is thrown ends the game with 1.
int playInBrowser(WebHost& host, BrowserGame game);

}  // namespace jorkki
