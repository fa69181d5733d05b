// One game played headless: the display, a scripted random source, a record of outside
// commands, the console and the remembered answers, with the trail of scenes entered.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "frontends/headless/headless_display.h"
#include "scenes/game.h"
#include "scenes/scene.h"
#include "shell/game_loop.h"

namespace jorkki {

class GameRun {
 public:
  GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  /// Plays from `first` until the script runs out or the program ends.
  void play(Scene first);
  /// Plays the whole program: the intro command, then the main menu.
  void playFromStart();
  /// Plays the whole program as a player following the game would, one step at each wait
  /// that a key can end ("." a key, "~" letting its time pass, anything else a typed answer
  /// and Enter); a pause no key shortens (a tone, a sleep) passes by itself. Once the steps run
  /// out it plays on to the next wait for a key. A step "!" stops at the wait it comes to, be it
  /// a tone or a pause. `onWait`, where given, is told of each wait first.
  void playFromStartFollowing(const std::vector<std::string>& steps,
                              const std::function<void(const Wait& wait)>& onWait = {});

  bool entered(Scene scene) const;
  /// The scene that was running when the script ran out (or the program ended).
  Scene current() const { return visited.back(); }
  /// How often `scene` was entered.
  int timesEntered(Scene scene) const;

  const TextScreen& screen() const { return display.lastScreen().text; }
  std::string row(int r) const { return rowText(screen(), r); }
  /// The screen as text with the scenes entered: what a failing test prints.
  std::string describe() const;

  HeadlessDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console{display, random, runner};
  Game game{console, {}};
  std::vector<Scene> visited;
  std::optional<int> exitStatus;  // set when the program ended

 private:
  void runUntilTheScriptEnds(const std::function<int(const SceneObserver&)>& playing);
};

}  // namespace jorkki
