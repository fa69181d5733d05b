/*
 * Keeps the pixels row by row in one vector. Clearing, resizing and scrolling each raise the
 * revision, and resizing does not restart it, so a new screen also shows as a change.
 */
#include "console/framebuffer.h"

#include <algorithm>

namespace jorkki {

Framebuffer::Framebuffer(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

void Framebuffer::clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  ++revision_;
}

void Framebuffer::resize(int width, int height) {
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  ++revision_;
}

void Framebuffer::scrollUp(int top, int bottom, int amount) {
  // Each limit builds on the one before, so the order matters: with height 350 and top 0, a bottom
  // of 400 becomes 350 and an amount of 500 becomes 350, which blanks every row.
  top = std::clamp(top, 0, height_);
  bottom = std::clamp(bottom, top, height_);
  amount = std::clamp(amount, 0, bottom - top);
  const auto rowStart = [&](int y) {
    return pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, y));
  };
  std::copy(rowStart(top + amount), rowStart(bottom), rowStart(top));
  std::fill(rowStart(bottom - amount), rowStart(bottom), std::uint8_t{0});
  ++revision_;
}

}  // namespace jorkki
