// Where the picture goes in the window: the PC's monitor was 4:3 whatever the mode's pixel
// count (640 x 400 text, 640 x 350 and 640 x 480 graphics), so every mode fills the same 4:3
// area, as large as the window allows, centred, with black bars on the other sides.
#pragma once

#include "frontends/vga/screen_pixels.h"

namespace jorkki {

using Rect = PixelRect;

Rect letterbox(int windowWidth, int windowHeight);

/// Scaling by nearest neighbour, along one side: a picture `size` pixels long stretched over
/// `to` pixels. Pixel `d` of the stretched side shows the picture's pixel d * size / to.
struct Stretch {
  int size = 1, to = 1;

  int source(int d) const { return static_cast<int>(static_cast<long long>(d) * size / to); }
  /// The first stretched pixel that shows picture pixel `s` or one after it: the pixels of
  /// [begin, end) show in [at(begin), at(end)), so areas redrawn apart meet without a seam.
  int at(int s) const {
    return static_cast<int>((static_cast<long long>(s) * to + size - 1) / size);
  }
};

}  // namespace jorkki
