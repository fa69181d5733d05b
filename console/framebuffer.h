// The pixels of the 16-colour graphics modes: one colour number 0-15 a pixel, (0, 0) at the top
// left, x to the right and y downwards. Empty in the text mode.
#pragma once

#include <cstdint>
#include <vector>

namespace jorkki {

class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  /// The colour at a point on the screen (contains(x, y) must hold).
  std::uint8_t at(int x, int y) const { return pixels_[index(x, y)]; }
  /// Points off the screen are dropped: drawings may run past its edges.
  void set(int x, int y, std::uint8_t colour) {
    if (!contains(x, y)) return;
    pixels_[index(x, y)] = colour;
    ++revision_;
  }
  void clear();
  /// A new screen of the given size, all black (0 x 0: none).
  void resize(int width, int height);
  /// Pixel rows [top + amount, bottom) move up by `amount`; the `amount` rows above `bottom`
  /// become black. This is how text scrolls in a graphics mode.
  void scrollUp(int top, int bottom, int amount);

  /// Changes whenever a pixel may have changed, so a front end can tell a new picture.
  std::uint64_t revision() const { return revision_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace jorkki
