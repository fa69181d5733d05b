// Plays the same keys in two languages and compares every screen the game waits on: the
// translation must keep each screen's layout. What a translated screen may not do:
//  - write on a row where the Finnish screen has nothing;
//  - change a cell of a picture (a block or line character) or the background colour of any cell
//    (a rule under a heading is the heading's, as wide as it is in each language);
//  - wait for an answer on another row than the Finnish one;
//  - move a choice ("3 = ...") from where the Finnish one stands, as a label that wraps does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/catalog.h"
#include "console/screen.h"
#include "frontends/headless/game_run.h"

namespace jorkki {

/// The screen at one wait, and the scene that waited.
struct WaitSnapshot {
  Scene scene;
  TextScreen text;
};

/// One step of a road: what the player does at one wait.
using RoadAction = std::function<void(GameRun&)>;

/// Plays `actions` from the intro with `randoms` as the program's random numbers, in the language
/// of `catalog`, and keeps the screen at every wait (and the last one, when the program ends).
std::vector<WaitSnapshot> screensAlong(const std::vector<RoadAction>& actions,
                                       const std::vector<double>& randoms, const Catalog* catalog);

/// What the translated screen does wrong against the Finnish one, one line each; empty when
/// it keeps the layout.
std::vector<std::string> layoutFaults(const TextScreen& finnish, const TextScreen& translated);

/// The faults of a whole road, each naming the scene, the wait and both screens' rows.
std::vector<std::string> roadLayoutFaults(const std::vector<WaitSnapshot>& finnish,
                                          const std::vector<WaitSnapshot>& translated);

}  // namespace jorkki
