/*
 * Chooses how a graphics screen reaches the terminal and keeps track of what is on it.
 * pictureOptionsFor settles the protocol and colours once; paint then hands the screen to the
 * matching encoder and records the mode and pixel revision. Later calls compare against that
 * record, and leave drops it, so the next paint starts from a cleared terminal.
 */
#include "frontends/pictures/graphics_painter.h"

#include "frontends/pictures/braille_picture.h"
#include "frontends/pictures/kitty_picture.h"
#include "frontends/pictures/sixel_picture.h"

namespace jorkki {
namespace {

constexpr std::string_view kHome = "\x1b[H";
constexpr std::string_view kClear = "\x1b[0m\x1b[2J";

}  // namespace

PictureOptions pictureOptionsFor(const TerminalCapabilities& caps, const RenderOptions& render) {
  PictureOptions options;
  options.protocol = caps.sixel           ? PictureProtocol::Sixel
                     : caps.kittyGraphics ? PictureProtocol::Kitty
                                          : PictureProtocol::Braille;
  options.rows = render.rows;
  // When these stay 0, the size paint works out is 0 too, and the sixel encoder falls back to the
  // framebuffer's own size.
  options.cellWidth = caps.cellWidth;
  options.cellHeight = caps.cellHeight;
  for (int colour = 0; colour < 16; ++colour) {
    options.foreground[static_cast<std::size_t>(colour)] =
        colorParameters(render.depth, colour, ColorLayer::Foreground);
  }
  options.blackBackground = colorParameters(render.depth, 0, ColorLayer::Background);
  return options;
}

std::string GraphicsPainter::paint(const Screen& screen, bool repaint) {
  if (screen.pixels.empty()) return {};
  // A changed row count alters the picture's size while the pixels stay the same, so it has to
  // force a repaint before the unchanged check below.
  if (renderer_ != nullptr && renderer_->options().rows != options_.rows) {
    options_.rows = renderer_->options().rows;
    repaint = true;
  }
  if (showing_ && !repaint && screen.mode == shownMode_ &&
      screen.pixels.revision() == shownRevision_) {
    return {};
  }
  std::string out;
  // The attributes are reset before the erase, since many terminals fill erased cells with the
  // current background.
  if (!showing_ || repaint) out += kClear;
  switch (options_.protocol) {
    case PictureProtocol::Sixel:
      out += kHome;
      if (!sixel_) sixel_ = std::make_unique<SixelEncoder>();
      out += sixel_->encode(screen.pixels, CellPicture::kColumns * options_.cellWidth,
                            options_.rows * options_.cellHeight);
      break;
    case PictureProtocol::Kitty:
      out += kHome;
      out += encodeKitty(screen.pixels, kImageId, CellPicture::kColumns, options_.rows);
      break;
    case PictureProtocol::Braille:
      // No kHome here: paintCellPicture positions the cursor for each row itself.
      out += paintCellPicture(braillePicture(screen, options_.rows), options_.foreground,
                              options_.blackBackground);
      break;
  }
  showing_ = true;
  shownMode_ = screen.mode;
  shownRevision_ = screen.pixels.revision();
  return out;
}

std::string GraphicsPainter::leave() {
  if (!showing_) return {};
  showing_ = false;
  std::string out;
  // The image goes by its id, as erasing text is not relied on to remove it.
  if (options_.protocol == PictureProtocol::Kitty) out += deleteKittyImage(kImageId);
  out += kClear;
  return out;
}

}  // namespace jorkki
