// The game as the scenes see it: the console and the remembered answers.
#pragma once

#include <string>

#include "console/console.h"

namespace jorkki {

/// The few typed lines a later scene consults. Each is written with every line read at its own
/// question, accepted or not, before the comparison; nothing clears them during a run, not even
/// a new game from the game-over question.
struct GameState {
  std::string foodAnswer;         // the hotel's food menu
  std::string gameOverAnswer;     // the game-over question
  std::string wallMessage;        // the player's message on the toilet wall
  std::string coffeeExtraAnswer;  // the coffee list on the flight to Switzerland
  std::string gunAnswer;          // the gun question in China

  /// Bread, milk or both: the food takes its toll in the toilet and on the walk.
  bool ateAtRestaurant() const {
    return foodAnswer == "1" || foodAnswer == "2" || foodAnswer == "3";
  }
};

struct Game {
  Console& console;
  GameState state;
};

}  // namespace jorkki
