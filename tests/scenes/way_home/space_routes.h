// Scripted steps through the space trip and Finland.
#pragma once

#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"

namespace jorkki::testing {

/// From the launch with the gun bought: the sweep and the six waits before the destinations.
inline HeadlessDisplay& flyToTheDestinations(GameRun& run) {
  run.game.state.gunAnswer = "1";
  return launchToTheDestinations(run.display);
}

}  // namespace jorkki::testing
