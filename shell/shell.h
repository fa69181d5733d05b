// The game shell: the title screen and its menu, the info page, the game-over question and the
// farewell sequence.
#pragma once

#include "scenes/game.h"
#include "scenes/scene.h"

namespace jorkki {

Scene mainMenu(Game& game);
Scene invalidChoice(Game& game);
Scene infoScreen(Game& game);
Scene gameOver(Game& game);
Scene gameOverQuestion(Game& game);
Scene farewell(Game& game);

/// The farewell outcome for a draw r of 0..21: 0 and 21 the credits page, 1..20 the messages.
/// Ends the program.
[[noreturn]] void showFarewell(Console& c, int r);

/// The credits page; ends the program.
[[noreturn]] void showCreditsPage(Console& c);

}  // namespace jorkki
