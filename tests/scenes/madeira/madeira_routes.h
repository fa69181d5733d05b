// Scripted ways through Madeira that several scene tests share.
#pragma once

#include "frontends/headless/game_run.h"

namespace jorkki::testing {

/// From the beach through the hotel and its toilet corridor to the toilet menu.
inline HeadlessDisplay& beachToToilet(HeadlessDisplay& d) {
  return d.answer("2").answer("3").answer("2");
}

/// From the toilet menu past the hand dryer's note to the airport.
inline HeadlessDisplay& toiletToAirport(HeadlessDisplay& d) {
  return d.answer("2").answer("3").answer("1").modifier();
}

/// From the beach to the food list: the hotel's first door, the menu, a key at the board.
inline HeadlessDisplay& beachToFoodMenu(HeadlessDisplay& d) {
  return d.answer("2").answer("1").answer("1").modifier();
}

}  // namespace jorkki::testing
