#include "frontends/web/web_game.h"

#include "console/console.h"
#include "frontends/plain/plain_display.h"
#include "scenes/game.h"
#include "shell/game_loop.h"

namespace jorkki {

void SeededRandom::seedFromTimeOfDay() {
  // The clock's milliseconds stand in for the time of day; the multiplier spreads them over all
  // 24 bits of the generator.
  const auto millis = static_cast<std::uint32_t>(clock_.now() / 1000);
  generator_.seed(seed_ ^ (millis * 2654435761u));
  generator_.next();
}

LaunchResult JournaledRunner::run(const std::string& commandLine) {
  if (display_.replaying()) {
    display_.skipOutsideProgram();
    return LaunchResult::Ran;
  }
  display_.announce(announcementFor(commandLine));  // as the line-by-line game names it
  return live_.run(commandLine);
}

namespace {

int playOnce(WebHost& host, const BrowserGame& game, std::vector<std::string> journal) {
  WebDisplay display(host, std::move(journal));
  SeededRandom random(game.seed, display.clock());
  anim::InProcessRunner player(display, game.animations, game.say);
  JournaledRunner runner(display, player);
  Console console(display, random, runner);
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
    status = playOnce(host, game, {});
  }
  host.ended(status);
  return status;
}

}  // namespace jorkki
