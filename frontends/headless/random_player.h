// A player that never tires: it plays whole programs headless, one after another, answering
// each question from the choices its screen offers, from a few words the questions ask for, or
// with junk (empty lines, commas, quotes, 255 characters, editing keys), and ends waits with
// random keys or by letting time pass. It steers towards the scenes it has seen least, so that
// in time it walks every road of the game, and it keeps note of everything that must not
// happen: a console error, an end other than the two endings, a stack that grows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scenes/scene.h"

namespace jorkki {

class GameRun;

struct RandomPlayReport {
  long waits = 0;     // every time the game blocked and the player acted
  long programs = 0;  // programs started
  long endings = 0;   // programs that ended by themselves (the rest were cut off)
  std::set<Scene> reached;
  std::vector<std::string> faults;  // each with the screen it was seen on
  std::size_t stackSpan = 0;        // how far the stack depth at the waits varied, in bytes

  std::vector<Scene> unreached() const;
};

class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}

  /// Plays programs until `waits` waits have been answered in all.
  RandomPlayReport play(long waits);

  /// A program that has not ended after this many waits is cut off and a new one started.
  static constexpr long kWaitsPerProgram = 4000;

 private:
  void playOneProgram(RandomPlayReport& report, long waitsLeft);
  void act(GameRun& run, bool deadline);
  void typeAnswer(GameRun& run);
  void endWait(GameRun& run, bool deadline);
  std::string wayToTheFrontier(Scene from);
  std::string junk();
  void countVisits(const GameRun& run);
  void noteTransition(const GameRun& run);

  std::mt19937 random_;
  std::map<Scene, long> visits_;
  // What each answer led to, last time it was given at that scene, and the answers each scene
  // offered last time.
  std::map<Scene, std::map<std::string, Scene>> leadsTo_;
  std::map<Scene, std::vector<std::string>> offered_;
  // The answer given last and where the trail of scenes stood then.
  std::optional<std::pair<Scene, std::string>> pending_;
  std::size_t pendingAt_ = 0;
  std::size_t counted_ = 0;  // how much of this program's trail is in `visits_`
  std::uintptr_t stackLow_ = UINTPTR_MAX, stackHigh_ = 0;
};

}  // namespace jorkki
