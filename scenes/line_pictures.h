// The two line pictures of the graphics modes, each with its tones.
#pragma once

#include "console/console.h"

namespace jorkki {

/// The police car in the 640 x 350 mode: switches to it, draws the car on its road and plays
/// the four siren tones. Returns while the last tone still sounds, still in that mode.
void drawPoliceCar(Console& c);

/// The rocket lifting off in the 640 x 480 mode: switches to it, draws the rocket with its
/// "NaSa", the flame and the sparks, the title line, and plays the rising sweep of 51 tones.
/// Returns while the last tone still sounds, still in that mode.
void drawRocket(Console& c);

}  // namespace jorkki
