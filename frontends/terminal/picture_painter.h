// The hook for the graphics modes. A painter turns the pixel screen into terminal bytes: a
// sixel or kitty image where the terminal has pixels, Unicode blocks where it has not. The
// renderer hands it every screen whose mode is not the text mode.
#pragma once

#include <string>

#include "console/screen.h"

namespace jorkki {

class PicturePainter {
 public:
  virtual ~PicturePainter() = default;

  /// Bytes that bring the terminal to `screen` (mode 9 or 12). `repaint`: the terminal shows
  /// something else now (text, another program), so paint all of it.
  virtual std::string paint(const Screen& screen, bool repaint) = 0;

  /// Bytes that take the picture off the terminal when the text mode comes back.
  virtual std::string leave() { return {}; }
};

}  // namespace jorkki
