// A player that never tires: it plays whole programs headless, one after another, answering
// each question from the choices its screen offers, from the few words the questions ask for,
// or with junk (empty lines, commas, quotes, 255 characters, editing keys), and ends waits with
// random keys or by letting time pass. It keeps note of everything that must not happen: a
// console error, an end other than the two endings, a stack that grows.
//
// To get far from the start it remembers, for every place it has reached, the keys that took it
// there first; a new program often replays the keys of a place seldom visited, then plays
// at random from there. The game is deterministic given its keys and random numbers, so the
// replay arrives where it arrived before.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/catalog.h"
#include "console/display.h"
#include "console/keys.h"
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
  /// Plays in the language of `catalog` (nullptr: Finnish).
  explicit RandomPlayer(std::uint32_t seed, const Catalog* catalog = nullptr)
      : random_(seed), catalog_(catalog) {}

  /// Plays programs until `waits` waits have been answered in all.
  RandomPlayReport play(long waits);

  /// After its replay, a program is cut off when it has not ended after this many waits.
  static constexpr long kWaitsAtRandom = 300;

  /// One thing done at a wait: a typed line with Enter, a key, or letting time pass.
  struct Action {
    enum class Kind { Answer, Keys, TimePasses } kind = Kind::Answer;
    std::string text;       // the line, for Answer
    std::vector<Key> keys;  // for Keys (typed into the line, or ending a wait)
  };
  /// The way to a place it reached: the program's random numbers and what it did at each wait.
  struct Way {
    std::vector<double> randoms;
    std::vector<Action> actions;
  };
  /// The first way found to every place reached so far, to be played again elsewhere.
  std::vector<Way> ways() const;
  static void perform(GameRun& run, const Action& action);

 private:
  /// A scene, with the remembered answers that decide which scenes come later, as bits.
  struct Place {
    Scene scene;
    unsigned memory;
    friend auto operator<=>(const Place&, const Place&) = default;
  };
  struct Road {
    std::vector<double> randoms;  // the program's random numbers
    std::vector<Action> actions;  // from the start of the program to the place
    long visits = 0;              // how often a program came to the place playing at random
  };

  void playOneProgram(RandomPlayReport& report, long waitsLeft);
  Road& chooseRoad();
  Action randomAction(const GameRun& run, const Wait& wait);
  std::string randomAnswer(const GameRun& run);
  static Place placeOf(const GameRun& run, Scene scene);
  void check(const GameRun& run, RandomPlayReport& report) const;
  void noteStack();

  std::mt19937 random_;
  const Catalog* catalog_;
  std::map<Place, Road> roads_;  // the first road found to each place
  std::uintptr_t stackLow_ = UINTPTR_MAX, stackHigh_ = 0;
};

}  // namespace jorkki
