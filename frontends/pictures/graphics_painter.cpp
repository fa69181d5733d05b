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
  const bool sizeKnown = caps.cellWidth > 0 && caps.cellHeight > 0;
  options.protocol = caps.sixel && sizeKnown ? PictureProtocol::Sixel
                     : caps.kittyGraphics    ? PictureProtocol::Kitty
                                             : PictureProtocol::Braille;
  options.rows = render.rows;
  options.cellWidth = caps.cellWidth;
  options.cellHeight = caps.cellHeight;
  options.sixelDisplayMode = caps.sixelDisplayMode;
  for (int colour = 0; colour < 16; ++colour) {
    options.foreground[static_cast<std::size_t>(colour)] =
        colorParameters(render.depth, colour, ColorLayer::Foreground);
  }
  options.blackBackground = colorParameters(render.depth, 0, ColorLayer::Background);
  return options;
}

std::string GraphicsPainter::paint(const Screen& screen, bool repaint) {
  if (screen.pixels.empty()) return {};
  if (renderer_ != nullptr && renderer_->options().rows != options_.rows) {
    options_.rows = renderer_->options().rows;
    repaint = true;
  }
  if (showing_ && !repaint && screen.mode == shownMode_ &&
      screen.pixels.revision() == shownRevision_) {
    return {};
  }
  std::string out;
  if (!showing_ || repaint) out += kClear;
  switch (options_.protocol) {
    case PictureProtocol::Sixel:
      out += sixel(screen);
      break;
    case PictureProtocol::Kitty:
      out += kHome;
      out += encodeKitty(screen.pixels, kImageId, CellPicture::kColumns, options_.rows);
      break;
    case PictureProtocol::Braille:
      out += paintCellPicture(braillePicture(screen, options_.rows), options_.foreground,
                              options_.blackBackground);
      break;
  }
  showing_ = true;
  shownMode_ = screen.mode;
  shownRevision_ = screen.pixels.revision();
  return out;
}

// A sixel image that reaches the last text row scrolls the screen up, in xterm, mlterm and
// Konsole alike: they put the text cursor on the row below the image, and a sixel band rounds
// its height up to 6 pixels. In the sixel display mode (DECSDM) the image stands at the top
// left and nothing scrolls; the terminals that say they have the mode get it for the picture
// and their own setting back at once. Elsewhere the picture ends on the row above the last
// one, in whole bands, and the last row is painted black as the PC's screen is. So is the row
// the last band ends in, before the picture covers it, so that the pixels the bands leave over
// (one pixel of Konsole's 17 at 24 rows) are not the terminal's own background.
std::string GraphicsPainter::sixel(const Screen& screen) {
  if (!sixel_) sixel_ = std::make_unique<SixelEncoder>();
  const int width = CellPicture::kColumns * options_.cellWidth;
  if (width <= 0 || options_.cellHeight <= 0) {
    return std::string(kHome) + sixel_->encode(screen.pixels);
  }
  constexpr int kSixelBand = 6;
  const int mode = options_.sixelDisplayMode;
  const bool displayMode = mode >= 1 && mode <= 3;
  const int rowsShown = displayMode ? options_.rows : options_.rows - 1;
  int height = rowsShown * options_.cellHeight;
  if (!displayMode) height -= height % kSixelBand;
  const auto blackRow = [this](int row) {
    return "\x1b[" + std::to_string(row) + ";1H\x1b[0;" + options_.blackBackground + "m\x1b[" +
           std::to_string(CellPicture::kColumns) + "X\x1b[0m";
  };
  std::string out;
  for (int row = height / options_.cellHeight + 1; row <= rowsShown; ++row) out += blackRow(row);
  out += kHome;
  if (mode == 2) out += "\x1b[?80h";
  out += sixel_->encode(screen.pixels, width, height);
  if (mode == 2) out += "\x1b[?80l";
  if (!displayMode) out += blackRow(options_.rows);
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
