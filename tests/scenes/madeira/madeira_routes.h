// Scripted ways through Madeira that several scene tests share; those on the winning road
// (beachToToilet, toiletToAirport) are its pieces.
#pragma once

#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"

namespace jorkki::testing {

/// From the beach to the food list: the hotel's first door, the menu, a key at the board.
inline HeadlessDisplay& beachToFoodMenu(HeadlessDisplay& d) {
  return d.answer("2").answer("1").answer("1").modifier();
}

}  // namespace jorkki::testing
