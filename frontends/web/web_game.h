// The whole game in a browser, over any WebHost: the journal played back first, then live; a
// journal that does not fit is set aside (the host is told) and a new game starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/catalog.h"
#include "console/clock.h"
#include "console/external.h"
#include "console/random.h"
#include "frontends/web/language_pack.h"
#include "frontends/web/web_display.h"
#include "frontends/web/web_host.h"
#include "player/in_process_runner.h"

namespace jorkki {

/// The random numbers of one game: the page's seed mixed with the game's clock at each seeding
/// in place of the time of day, so that a journal played back draws the same numbers.
class SeededRandom final : public RandomSource {
 public:
  SeededRandom(std::uint32_t seed, const Clock& clock) : seed_(seed), clock_(clock) {}
  void seedFromTimeOfDay() override;
  double nextUnit() override { return generator_.next(); }

 private:
  std::uint32_t seed_;
  const Clock& clock_;
  PcGenerator generator_;
};

/// Outside programs while the journal plays back are not run: their end is in the journal.
class JournaledRunner final : public CommandRunner {
 public:
  JournaledRunner(WebDisplay& display, CommandRunner& live, const Catalog* catalog = nullptr)
      : display_(display), live_(live), catalog_(catalog) {}
  LaunchResult run(const std::string& commandLine) override;

 private:
  WebDisplay& display_;
  CommandRunner& live_;
  const Catalog* catalog_;  // the language the animation is named in
};

struct BrowserGame {
  std::uint32_t seed = 0;
  std::vector<std::string> journal;
  std::vector<anim::EmbeddedFile> animations;  // data/ as packed: "anima1.anm", "en/anima1.anm"
  anim::Say say;                               // what PLAY would have written on the terminal
  std::string language{kFinnish};              // as --lang names it
};

/// The files PLAY finds in `language`: those of its own folder ("en/anima1.anm" as
/// "anima1.anm") where it has one, else the game's own at the top of data/, as the terminal
/// game chooses its data folder.
std::vector<anim::EmbeddedFile> animationsFor(std::string_view language,
                                              const std::vector<anim::EmbeddedFile>& packed);

/// The language the page's arguments ask for ("--lang en"); nothing, with `error` set to the
/// message, when they are wrong.
std::optional<std::string> languageOfArguments(int argc, const char* const* argv,
                                               std::string& error);

/// Makes the language of `pack` playable: its catalogue joins the languages the console finds
/// (ahead of any built in) and its files the animations PLAY finds. The pack must outlive the
/// game.
void useLanguagePack(const LanguagePack& pack, BrowserGame& game);

/// Plays the game to its end and tells the host how it ended; returns the exit status.
int playInBrowser(WebHost& host, BrowserGame game);

}  // namespace jorkki
