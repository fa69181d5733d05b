#include "frontends/terminal/renderer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/palette.h"

namespace jorkki {
namespace {

using Shown = TerminalRenderer::Shown;
using TerminalState = TerminalRenderer::TerminalState;
constexpr int kColumns = TextScreen::kColumns;
constexpr std::int8_t kAny = TerminalRenderer::kAnyColor;
constexpr std::int8_t kDefault = TerminalRenderer::kDefaultColor;

std::string csi(int n, char final) {
  std::string s = "\x1b[";
  if (n != 1) s += std::to_string(n);
  s += final;
  return s;
}

std::string cursorTo(int row, int col) {
  if (row == 1 && col == 1) return "\x1b[H";
  std::string s = "\x1b[" + std::to_string(row);
  if (col != 1) s += ';' + std::to_string(col);
  return s + 'H';
}

bool isBlank(Shown s) { return s.fg == kAny; }

std::string cursorColorOf(int pcColor) {
  constexpr char kHex[] = "0123456789abcdef";
  const Rgb c = kPcPalette[static_cast<std::size_t>(pcColor)];
  std::string out = "\x1b]12;rgb:";
  for (const std::uint8_t part : {c.r, c.g, c.b}) {
    if (out.back() != ':') out += '/';
    out += kHex[part >> 4];
    out += kHex[part & 15];
  }
  return out + "\x1b\\";
}

/// Writes the bytes of one render into `out`, keeping `state` in step with the terminal.
class Emitter {
 public:
  Emitter(const RenderOptions& options, const GlyphTable& glyphs, const std::string* foreground,
          const std::string* background, TerminalState& state, std::string& out)
      : options_(options),
        glyphs_(glyphs),
        foreground_(foreground),
        background_(background),
        state_(state),
        out_(out) {}

  /// Clears the whole terminal, where that paints only the game's screen in the commonest
  /// background of the blanks (else in the terminal's own colours), then paints each mostly
  /// blank row of another background with one erase: the cells that are left are far fewer.
  void clearAll(const std::vector<Shown>& want) {
    out_ += "\x1b[0m\x1b[r";  // another program may have left a scroll region
    state_.penFg = state_.penBg = kDefault;
    std::int8_t screenBg = kDefault;
    if (options_.eraseUsesBackground && options_.fillsTheTerminal) {
      const auto [bg, count] = commonestBlank(want, 0, want.size());
      if (count > 0) screenBg = bg;
      if (count > 0) setPen(kAny, bg);
    }
    out_ += "\x1b[H\x1b[2J";
    state_.cells.assign(want.size(), Shown{' ', kAny, screenBg});
    state_.row = state_.col = 1;
    if (!options_.eraseUsesBackground) return;
    for (int row = 1; row <= rows(); ++row) {
      const auto [bg, count] = commonestBlank(want, index(row, 1), index(row, kColumns) + 1);
      if (count < kColumns / 8 || bg == screenBg) continue;
      erase(row, 1, kColumns, bg);
    }
  }

  /// Writes every cell that differs, row by row. `byColour`: one colour after the other, each
  /// in reading order: fewer colour changes for more cursor moves. The colour `lastPen` goes
  /// last, so the pen is ready for what is typed next.
  void update(const std::vector<Shown>& want, bool byColour,
              std::pair<std::int8_t, std::int8_t> lastPen = {kAny, kAny}) {
    if (!byColour) {
      updateWhere(want, [](Shown) { return true; });
      return;
    }
    std::vector<std::pair<std::int8_t, std::int8_t>> pens;  // in order of first appearance
    for (std::size_t i = 0; i < want.size(); ++i) {
      const auto pen = std::make_pair(want[i].fg, want[i].bg);
      if (state_.cells[i] != want[i] && std::find(pens.begin(), pens.end(), pen) == pens.end()) {
        pens.push_back(pen);
      }
    }
    std::stable_partition(pens.begin(), pens.end(),
                          [&](const auto& pen) { return pen != lastPen; });
    for (const auto& pen : pens) {
      updateWhere(want, [pen](Shown w) { return w.fg == pen.first && w.bg == pen.second; });
    }
  }

  void moveTo(int row, int col) {
    if (state_.row == row && state_.col == col) return;
    std::string best = cursorTo(row, col);
    if (state_.row > 0) {
      const auto consider = [&best](std::string candidate) {
        if (candidate.size() < best.size()) best = std::move(candidate);
      };
      if (state_.col <= kColumns) {
        consider(vertical(state_.row, row) + horizontal(row, state_.col, col));
      }
      std::string fromLineStart = "\r";
      fromLineStart += vertical(state_.row, row);
      fromLineStart += horizontal(row, 1, col);
      consider(std::move(fromLineStart));
    }
    out_ += best;
    state_.row = row;
    state_.col = col;
  }

  void setPen(std::int8_t fg, std::int8_t bg) {
    const bool fgChanges = fg != kAny && fg != state_.penFg;
    const bool bgChanges = bg != state_.penBg;
    if (!fgChanges && !bgChanges) return;
    out_ += "\x1b[";
    if (fgChanges) out_ += foreground_[fg];
    if (fgChanges && bgChanges) out_ += ';';
    if (bgChanges) out_ += background_[bg];
    out_ += 'm';
    if (fgChanges) state_.penFg = fg;
    state_.penBg = bg;
  }

 private:
  template <class Filter>
  void updateWhere(const std::vector<Shown>& want, Filter wanted) {
    for (int row = 1; row <= rows(); ++row) {
      const auto due = [&](int col) {
        const Shown w = want[index(row, col)];
        return cell(row, col) != w && wanted(w);
      };
      int lastChanged = 0;
      for (int col = kColumns; col >= 1 && lastChanged == 0; --col) {
        if (due(col)) lastChanged = col;
      }
      for (int col = 1; col <= lastChanged;) {
        if (!due(col)) {
          ++col;
          continue;
        }
        const Shown w = want[index(row, col)];
        if (isBlank(w) && eraseToTheEnd(want, row, col, lastChanged)) break;
        const int run = isBlank(w) ? blankRun(want, row, col, lastChanged) : 0;
        if (run > 0) {
          erase(row, col, run, w.bg);
          col += run;
        } else {
          put(row, col, w);
          col += 1 + repeat(want, row, col + 1, lastChanged);
        }
      }
    }
  }

  /// The background most blanks in [begin, end) want, and how many do.
  static std::pair<std::int8_t, int> commonestBlank(const std::vector<Shown>& want,
                                                    std::size_t begin, std::size_t end) {
    std::array<int, 8> blanks{};
    for (std::size_t i = begin; i < end; ++i) {
      if (isBlank(want[i])) ++blanks[static_cast<std::size_t>(want[i].bg)];
    }
    const auto common = std::max_element(blanks.begin(), blanks.end());
    return {static_cast<std::int8_t>(common - blanks.begin()), *common};
  }

  int rows() const { return static_cast<int>(state_.cells.size()) / kColumns; }
  static std::size_t index(int row, int col) {
    return static_cast<std::size_t>((row - 1) * kColumns + (col - 1));
  }
  Shown& cell(int row, int col) { return state_.cells[index(row, col)]; }

  void put(int row, int col, Shown w) {
    moveTo(row, col);
    setPen(w.fg, w.bg);
    out_ += glyphs_.bytes(w.glyph);
    cell(row, col) = w;
    ++state_.col;
  }

  /// Repeats the glyph just written over the cells from `col` that want the same, where one
  /// REP is shorter than the glyphs; returns how many cells it wrote. A run ends two columns
  /// short of the margin, where terminals part ways: past it xterm wraps and libvterm stops,
  /// and libvterm (in Neovim's and Vim's terminals too) takes a repeat that ends on the column
  /// before the last for one that filled the row, so the next glyph would wrap.
  int repeat(const std::vector<Shown>& want, int row, int col, int lastChanged) {
    if (!options_.repeatsCharacters) return 0;
    const Shown w = cell(row, col - 1);
    const std::string& glyph = glyphs_.bytes(w.glyph);
    if (!glyphs_.surelyNarrow(w.glyph)) return 0;
    if (options_.repeatsOnlyAscii && static_cast<unsigned char>(glyph[0]) >= 0x80) return 0;
    constexpr int kLastRepeatedColumn = kColumns - 2;
    int end = col;
    while (end <= kLastRepeatedColumn && want[index(row, end)] == w) ++end;
    // Cells already right are written again only where that saves the move over them.
    while (end > col && end - 1 > lastChanged && cell(row, end - 1) == w) --end;
    const int count = end - col;
    const std::string rep = csi(count, 'b');
    if (rep.size() >= static_cast<std::size_t>(count) * glyph.size()) return 0;
    out_ += rep;
    for (int c = col; c < end; ++c) cell(row, c) = w;
    state_.col += count;
    return count;
  }

  void erase(int row, int col, int count, std::int8_t bg) {
    moveTo(row, col);
    setPen(kAny, bg);
    out_ += csi(count, 'X');
    for (int c = col; c < col + count; ++c) cell(row, c) = Shown{' ', kAny, bg};
  }

  /// Where the row from `col` on is to be blank in one background, one erase to the end of
  /// the row (or, when every row below is to be so too, to the end of the screen) is cheaper
  /// than erasing the runs one by one. False when that is not so or not cheaper.
  bool eraseToTheEnd(const std::vector<Shown>& want, int row, int col, int lastChanged) {
    if (!options_.eraseUsesBackground || !options_.fillsTheTerminal) return false;
    const Shown w = want[index(row, col)];
    const std::size_t from = index(row, col), rowEnd = index(row, kColumns) + 1;
    const auto allBlank = [&](std::size_t begin, std::size_t end) {
      return std::all_of(want.begin() + static_cast<std::ptrdiff_t>(begin),
                         want.begin() + static_cast<std::ptrdiff_t>(end),
                         [w](Shown s) { return s == w; });
    };
    if (!allBlank(from, rowEnd)) return false;
    const bool restToo = allBlank(rowEnd, want.size()) &&
                         !std::equal(want.begin() + static_cast<std::ptrdiff_t>(rowEnd), want.end(),
                                     state_.cells.begin() + static_cast<std::ptrdiff_t>(rowEnd));
    constexpr int kEraseBytes = 3;                                       // ESC [ K, or ESC [ J
    if (!restToo && lastChanged - col + 1 <= kEraseBytes) return false;  // blanks are as short
    moveTo(row, col);
    setPen(kAny, w.bg);
    out_ += restToo ? "\x1b[J" : "\x1b[K";
    std::fill(
        state_.cells.begin() + static_cast<std::ptrdiff_t>(from),
        restToo ? state_.cells.end() : state_.cells.begin() + static_cast<std::ptrdiff_t>(rowEnd),
        w);
    return true;
  }

  /// How many blanks from `col` are better erased than written: 0 when writing them is no
  /// dearer (an erase leaves the cursor where it was, so going on costs a move).
  int blankRun(const std::vector<Shown>& want, int row, int col, int lastChanged) {
    if (!options_.eraseUsesBackground) return 0;
    const Shown w = want[index(row, col)];
    int end = col;
    while (end <= kColumns && want[index(row, end)] == w) ++end;
    while (end > col && cell(row, end - 1) == w) --end;
    const int count = end - col;
    std::size_t cost = csi(count, 'X').size();
    if (end <= lastChanged) cost += csi(count, 'C').size();
    return cost < static_cast<std::size_t>(count) ? count : 0;
  }

  static std::string vertical(int from, int to) {
    if (to == from) return "";
    if (to < from) return csi(from - to, 'A');
    // Line feeds never scroll here: the screen never reaches below the terminal's last row.
    if (to - from <= 3) return std::string(static_cast<std::size_t>(to - from), '\n');
    return csi(to - from, 'B');
  }

  /// The cheapest way along `row` from `from` to `to`; writing the cells in between again
  /// is cheapest for short hops over cells the pen already fits.
  std::string horizontal(int row, int from, int to) {
    if (to == from) return "";
    if (to < from) {
      const int n = from - to;
      return n <= 3 ? std::string(static_cast<std::size_t>(n), '\b') : csi(n, 'D');
    }
    std::string best = csi(to - from, 'C');
    std::string rewrite;
    for (int col = from; col < to && rewrite.size() < best.size(); ++col) {
      const Shown s = cell(row, col);
      const bool fits = s.bg == state_.penBg && (isBlank(s) || s.fg == state_.penFg);
      if (!fits || s.glyph == 0) return best;
      rewrite += glyphs_.bytes(s.glyph);
    }
    return rewrite.size() < best.size() ? rewrite : best;
  }

  const RenderOptions& options_;
  const GlyphTable& glyphs_;
  const std::string* foreground_;
  const std::string* background_;
  TerminalState& state_;
  std::string& out_;
};

}  // namespace

TerminalRenderer::TerminalRenderer(RenderOptions options)
    : options_(options), glyphs_(options.utf8) {
  for (int c = 0; c < 16; ++c)
    foreground_[c] = colorParameters(options_.depth, c, ColorLayer::Foreground);
  for (int c = 0; c < 8; ++c)
    background_[c] = colorParameters(options_.depth, c, ColorLayer::Background);
}

void TerminalRenderer::invalidate() {
  state_.cells.clear();
  state_.row = state_.col = 0;
  state_.penFg = state_.penBg = kUnknownColor;
  state_.cursorVisible = -1;
  // Another program, or a stop, may have left any style.
  state_.cursorShape = -1;
  state_.cursorColor = kUnknownColor;
}

void TerminalRenderer::setRows(int rows) {
  if (rows == options_.rows) return;
  options_.rows = rows;
  invalidate();
}

std::vector<TerminalRenderer::Shown> TerminalRenderer::wanted(const TextScreen& screen,
                                                              bool blinkOn) {
  const int rows = std::min(options_.rows, screen.rows());
  std::vector<Shown> want(static_cast<std::size_t>(rows * kColumns));
  blinkingVisible_ = false;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const Cell c = screen.at(row, col);
      Shown& w = want[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))];
      w.bg = static_cast<std::int8_t>(backgroundOf(c.attr));
      const bool blank = isBlankGlyph(c.ch);
      if (blinks(c.attr) && !blank) blinkingVisible_ = true;
      if (blank || (blinks(c.attr) && !blinkOn)) {
        w.glyph = ' ';
        w.fg = kAnyColor;
      } else {
        w.glyph = c.ch;
        w.fg = static_cast<std::int8_t>(foregroundOf(c.attr));
      }
    }
  }
  return want;
}

std::string TerminalRenderer::render(const TextScreen& screen, bool blinkOn) {
  const std::vector<Shown> want = wanted(screen, blinkOn);
  const bool known = state_.cells.size() == want.size();
  std::size_t changed = want.size();
  if (known) {
    changed = 0;
    for (std::size_t i = 0; i < want.size(); ++i) changed += state_.cells[i] != want[i];
  }
  // The ways to get there: from what is shown, or (where much changes) from a cleared
  // screen; cells in reading order, or one colour after the other. The shortest wins.
  // The colour being typed in: that of the cell before the cursor.
  std::pair<std::int8_t, std::int8_t> typingPen{kAnyColor, kAnyColor};
  if (screen.cursorVisible && screen.cursor.col > 1 &&
      screen.cursor.row <= static_cast<int>(want.size()) / kColumns) {
    const Shown before = want[static_cast<std::size_t>((screen.cursor.row - 1) * kColumns +
                                                       (screen.cursor.col - 2))];
    typingPen = {before.fg, before.bg};
  }
  std::string cells;
  TerminalState best;
  bool first = true;
  for (const bool clear : {false, true}) {
    if (clear ? (known && changed * 3 <= want.size()) : !known) continue;
    for (const bool byColour : {false, true}) {
      TerminalState trial = state_;
      std::string bytes;
      Emitter emitter(options_, glyphs_, foreground_, background_, trial, bytes);
      if (clear) emitter.clearAll(want);
      emitter.update(want, byColour, typingPen);
      if (first || bytes.size() < cells.size()) {
        cells = std::move(bytes);
        best = std::move(trial);
        first = false;
      }
    }
  }
  state_ = std::move(best);

  std::string out;
  // A visible cursor would flicker across a large update.
  if (state_.cursorVisible != 0 && cells.size() > 32) {
    out += "\x1b[?25l";
    state_.cursorVisible = 0;
  }
  out += cells;

  const bool showCursor =
      screen.cursorVisible && screen.cursor.row <= static_cast<int>(want.size()) / kColumns;
  if (showCursor) {
    const int shape = screen.insertMode ? 2 : 1;
    if (options_.cursorShapes && state_.cursorShape != shape) {
      out += shape == 2 ? "\x1b[1 q" : "\x1b[3 q";  // blinking, as the PC's cursor
      state_.cursorShape = shape;
    }
    const int col = std::min(screen.cursor.col, kColumns);
    const auto color =
        static_cast<std::int8_t>(foregroundOf(screen.at(screen.cursor.row, col).attr));
    if (options_.cursorColor && state_.cursorColor != color) {
      out += cursorColorOf(color);
      state_.cursorColor = color;
    }
    Emitter(options_, glyphs_, foreground_, background_, state_, out)
        .moveTo(screen.cursor.row, col);
    if (state_.cursorVisible != 1) out += "\x1b[?25h";
    state_.cursorVisible = 1;
  } else if (state_.cursorVisible != 0) {
    out += "\x1b[?25l";
    state_.cursorVisible = 0;
  }
  return out;
}

std::string TerminalRenderer::render(const Screen& screen, bool blinkOn) {
  std::string leavePicture;
  if (screen.mode != lastMode_) {
    if (screen.mode == 0 && painter_ != nullptr) leavePicture = painter_->leave();
    invalidate();
    lastMode_ = screen.mode;
  }
  if (screen.mode == 0 || painter_ == nullptr) return leavePicture + render(screen.text, blinkOn);
  // The painter owns the terminal while a graphics mode is up; the text model is stale.
  const bool repaint = state_.cursorVisible == -1;
  invalidate();
  state_.cursorVisible = 0;
  blinkingVisible_ = false;
  return (repaint ? std::string("\x1b[?25l") : std::string()) + painter_->paint(screen, repaint);
}

std::string TerminalRenderer::blinkingCellsForTheTerminal(const TextScreen& screen,
                                                          int rows) const {
  // While the program runs it blinks the cells itself; once it has gone nothing would, so
  // the cells left behind get the terminal's own blink. A picture of a graphics mode has none.
  if (lastMode_ != 0 && painter_ != nullptr) return "";
  std::string out;
  int nextRow = 0, nextCol = 0;  // where the last cell written leaves the cursor
  std::uint8_t lastAttr = 0;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const Cell c = screen.at(row, col);
      if (!blinks(c.attr) || isBlankGlyph(c.ch)) continue;
      const bool goesOn = row == nextRow && col == nextCol;
      if (!goesOn) out += cursorTo(row, col);
      if (!goesOn || c.attr != lastAttr) {
        out += "\x1b[0;5;" + foreground_[foregroundOf(c.attr)] + ";" +
               background_[backgroundOf(c.attr)] + "m";
      }
      out += glyphs_.bytes(c.ch);
      lastAttr = c.attr;
      nextRow = row;
      nextCol = col + 1;
      // The leave sequence must stay small enough for a signal to write it whole; a screen
      // full of blinking text goes without the terminal's blink.
      if (out.size() > kMostBlinkingBytes) return "";
    }
  }
  return out;
}

std::string TerminalRenderer::leaveSequence(const TextScreen& screen) const {
  const int rows = std::min(options_.rows, screen.rows());
  int lastWritten = 0;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      if (!isBlankGlyph(screen.at(row, col).ch)) {
        lastWritten = row;
        break;
      }
    }
  }
  std::string out = blinkingCellsForTheTerminal(screen, rows);
  out += "\x1b[0m";
  out += cursorStyleBack();
  out += cursorColorBack();
  // Below the last written row; from the last row a line feed makes room (it scrolls).
  out += lastWritten < rows ? cursorTo(lastWritten + 1, 1) : cursorTo(rows, 1) + "\r\n";
  out += "\x1b[?25h";
  return out;
}

std::string TerminalRenderer::cursorStyleBack() const {
  if (!options_.cursorShapes || state_.cursorShape == 0) return "";
  return "\x1b[" + std::to_string(options_.cursorStyle.value_or(0)) + " q";
}

std::string TerminalRenderer::cursorColorBack() const {
  return options_.cursorColor && state_.cursorColor != kDefaultColor ? "\x1b]112\x1b\\" : "";
}

}  // namespace jorkki
