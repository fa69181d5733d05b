#include "frontends/window/letterbox.h"

namespace jorkki {

Rect letterbox(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  Rect r;
  // 64-bit products: a window of a few thousand pixels squared is fine, but say so.
  if (static_cast<long long>(windowWidth) * 3 > static_cast<long long>(windowHeight) * 4) {
    r.h = windowHeight;
    r.w = static_cast<int>(static_cast<long long>(windowHeight) * 4 / 3);
  } else {
    r.w = windowWidth;
    r.h = static_cast<int>(static_cast<long long>(windowWidth) * 3 / 4);
  }
  r.x = (windowWidth - r.w) / 2;
  r.y = (windowHeight - r.h) / 2;
  return r;
}

}  // namespace jorkki
