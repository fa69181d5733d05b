// Plays an animation on any Display: each frame is presented and stays until its time is up;
// a key press ends the animation at once.
#pragma once

#include "console/display.h"
#include "player/animation.h"

namespace jorkki::anim {

enum class PlayEnd { Finished, Skipped };

/// Plays `animation` from the display's clock's present moment. The key that skips is taken
/// (it does not reach whoever reads the keyboard next).
PlayEnd play(const Animation& animation, Display& display);

}  // namespace jorkki::anim
