// The diffing writer: it remembers what the terminal shows and writes only the bytes that
// bring it to the next screen, with the fewest cursor moves and colour changes it can find.
// Blinking is done here, not by the terminal: the caller says which half of the blink it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/screen.h"
#include "frontends/terminal/colors.h"
#include "frontends/terminal/glyphs.h"
#include "frontends/terminal/picture_painter.h"

namespace jorkki {

struct RenderOptions {
  ColorDepth depth = ColorDepth::TrueColor;
  bool utf8 = true;
  int rows = 25;  // the rows shown: all 25, or rows 1-24 on a 24-row terminal
  // Erasing paints in the current background (ECH, ED). GNU screen erases to its default
  // colours unless told otherwise, so there the renderer writes blanks instead.
  bool eraseUsesBackground = true;
  bool cursorShapes = true;  // DECSCUSR (underline, block); the Linux console lacks it
  // The cursor style the terminal had (DECSCUSR's number, as it told it), put back at the end;
  // unknown, the terminal's default (0) is asked for instead.
  std::optional<int> cursorStyle{};
  // The terminal is exactly as large as the rows shown: erasing to the end of a row or of the
  // screen (EL, ED) stays inside the game's screen. A larger window keeps its own colours
  // around the screen, so there the renderer erases only counted cells (ECH).
  bool fillsTheTerminal = false;
  // The terminal repeats the character just written (REP, CSI n b): a run of one glyph in
  // one colour goes out as the glyph and one REP where that is shorter.
  bool repeatsCharacters = false;
  // tmux repeats only an ASCII character: after any other it drops the REP.
  bool repeatsOnlyAscii = false;
  // The terminal takes a cursor colour (OSC 12) and puts its own back (OSC 112): the cursor is
  // drawn in the colour of the text it stands in, as on the PC.
  bool cursorColor = false;
};

class TerminalRenderer {
 public:
  explicit TerminalRenderer(RenderOptions options);

  /// Bytes that bring the terminal from what it shows now to `screen` (only what changed).
  std::string render(const TextScreen& screen, bool blinkOn);
  /// The same for a whole screen: the text mode as above, the graphics modes through the
  /// picture painter (without one, their text layer is shown).
  std::string render(const Screen& screen, bool blinkOn);

  /// The next render repaints everything (after a resize, an outside program, a stop).
  void invalidate();
  void setRows(int rows);
  void setFillsTheTerminal(bool fills) { options_.fillsTheTerminal = fills; }
  void setRepeatsCharacters(bool repeats) { options_.repeatsCharacters = repeats; }
  const RenderOptions& options() const { return options_; }
  void setPicturePainter(PicturePainter* painter) { painter_ = painter; }

  /// Whether the last render showed a cell that blinks visibly (so the caller must wake up
  /// for the next half of the blink).
  bool showsBlinkingCells() const { return blinkingVisible_; }

  /// Bytes that hand the terminal back to a shell with `screen` left standing: what blinks
  /// written with the terminal's blink (SGR 5), colours and cursor shape reset, the cursor
  /// shown below the last row with text on it.
  std::string leaveSequence(const TextScreen& screen) const;
  /// The terminal's own cursor colour back, where the game set one (part of leaveSequence).
  std::string cursorColorBack() const;
  /// The terminal's own cursor style back, where the game may have changed it (part of
  /// leaveSequence).
  std::string cursorStyleBack() const;

  /// A cell as the terminal shows it. Blanks show only their background (fg kAnyColor).
  struct Shown {
    std::uint8_t glyph = 0;
    std::int8_t fg = kUnknownColor;
    std::int8_t bg = kUnknownColor;
    friend bool operator==(Shown, Shown) = default;
  };
  static constexpr std::int8_t kAnyColor = -1;      // a blank's foreground
  static constexpr std::int8_t kDefaultColor = -2;  // the terminal's own colours (after SGR 0)
  static constexpr std::int8_t kUnknownColor = -3;  // never equal to what we want

  /// What the terminal is known to show, and where its cursor and pen are.
  struct TerminalState {
    std::vector<Shown> cells;  // rows x 80, empty when nothing is known
    int row = 0, col = 0;      // 0: unknown; col 81: behind column 80 (a pending wrap)
    std::int8_t penFg = kUnknownColor, penBg = kUnknownColor;
    int cursorVisible = -1;  // -1 unknown
    int cursorShape = 0;     // 0 the terminal's own, 1 underline, 2 block, -1 unknown
    std::int8_t cursorColor = kDefaultColor;  // PC colour, or the terminal's own, or unknown
  };

 private:
  std::vector<Shown> wanted(const TextScreen& screen, bool blinkOn);
  std::string blinkingCellsForTheTerminal(const TextScreen& screen, int rows) const;
  static constexpr std::size_t kMostBlinkingBytes = 2048;

  RenderOptions options_;
  GlyphTable glyphs_;
  std::string foreground_[16];
  std::string background_[8];
  TerminalState state_;
  bool blinkingVisible_ = false;
  int lastMode_ = 0;
  PicturePainter* painter_ = nullptr;
};

}  // namespace jorkki
