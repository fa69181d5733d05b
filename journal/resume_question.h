// The question a start asks where a game was left unfinished, before the intro: in the game's
// own look and language, numbered as the game's own questions are.
#pragma once

#include "console/console.h"

namespace jorkki {

/// Asks whether the game left unfinished goes on ("1 = Jatka") or a new game starts ("2 = Uusi
/// peli"), until one of the two is answered; true: it goes on.
bool askToGoOn(Console& console);

}  // namespace jorkki
