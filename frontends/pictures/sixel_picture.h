// The graphics screen as a sixel image (DEC's terminal graphics, as in xterm -ti vt340, mlterm,
// foot, WezTerm), in the 16 PC colours exactly: the image keeps its colour numbers, and the
// palette is the PC's, not one guessed from the pixels.
#pragma once

#include <memory>
#include <string>

#include "console/framebuffer.h"

namespace jorkki {

/// libsixel's encoder, loaded when the first sixel picture is made.
class SixelEncoder {
 public:
  SixelEncoder();
  ~SixelEncoder();
  SixelEncoder(const SixelEncoder&) = delete;
  SixelEncoder& operator=(const SixelEncoder&) = delete;

  /// Whether libsixel could be loaded.
  bool available() const;

  /// The sixel sequence (DCS ... ST) of the whole framebuffer, at one terminal pixel a pixel
  /// or, given a size, scaled to it (each pixel still one of the 16 colours); empty when there
  /// is nothing to show or the encoder fails.
  std::string encode(const Framebuffer& pixels, int width = 0, int height = 0) const;

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace jorkki
