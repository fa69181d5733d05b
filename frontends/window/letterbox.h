// Where the picture goes in the window: the PC's monitor was 4:3 whatever the mode's pixel
// count (640 x 400 text, 640 x 350 and 640 x 480 graphics), so every mode fills the same 4:3
// area, as large as the window allows, centred, with black bars on the other sides.
#pragma once

namespace jorkki {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  friend constexpr bool operator==(Rect, Rect) = default;
};

Rect letterbox(int windowWidth, int windowHeight);

}  // namespace jorkki
