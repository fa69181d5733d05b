// Shows the graphics modes in a terminal, in the best form the terminal has: a sixel image, a
// kitty image, or Braille dots. It remembers what it showed, so an unchanged picture costs no
// bytes, and it takes the picture off again when the game returns to the text mode.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "console/screen.h"
#include "frontends/pictures/sixel_picture.h"
#include "frontends/terminal/capabilities.h"
#include "frontends/terminal/picture_painter.h"
#include "frontends/terminal/renderer.h"

namespace jorkki {

enum class PictureProtocol { Sixel, Kitty, Braille };

struct PictureOptions {
  PictureProtocol protocol = PictureProtocol::Braille;
  int rows = 25;  // the terminal rows the picture may cover
  // The size of a character cell in pixels, when the terminal told it (or its size in pixels
  // gave it): a sixel image is then scaled onto 80 x rows cells, as a kitty image is by the
  // terminal itself.
  int cellWidth = 0;
  int cellHeight = 0;
  // SGR parameters of the 16 PC colours as foreground, and of black as background, in the
  // terminal's colour depth (Braille only).
  std::array<std::string, 16> foreground;
  std::string blackBackground = "40";
  // The sixel display mode (DECSDM) as the terminal reported it (TerminalCapabilities): where it
  // has the mode, a picture is shown in it and never scrolls the screen.
  int sixelDisplayMode = 0;
};

/// The best form the terminal answered that it has: sixel (where the size of a cell is known,
/// so that the picture fits the text area), then kitty, else Braille in the renderer's colours.
PictureOptions pictureOptionsFor(const TerminalCapabilities& caps, const RenderOptions& render);

class GraphicsPainter final : public PicturePainter {
 public:
  GraphicsPainter() = default;
  /// With a renderer, the picture covers as many rows as the renderer shows (24 or 25).
  explicit GraphicsPainter(PictureOptions options, const TerminalRenderer* renderer = nullptr)
      : options_(std::move(options)), renderer_(renderer) {}
  void configure(PictureOptions options, const TerminalRenderer* renderer) {
    options_ = std::move(options);
    renderer_ = renderer;
  }

  /// Bytes that bring the terminal to `screen`'s picture (mode 9 or 12). Nothing when it
  /// already shows it, unless `repaint` says the terminal shows something else now.
  std::string paint(const Screen& screen, bool repaint) override;

  /// Bytes that take the picture off the terminal before the text screen is drawn again.
  std::string leave() override;

  const PictureOptions& options() const { return options_; }

 private:
  static constexpr int kImageId = 1;
  std::string sixel(const Screen& screen);

  PictureOptions options_;
  std::unique_ptr<SixelEncoder> sixel_;  // made with the first sixel picture
  const TerminalRenderer* renderer_ = nullptr;
  bool showing_ = false;
  int shownMode_ = 0;
  std::uint64_t shownRevision_ = 0;
};

}  // namespace jorkki
