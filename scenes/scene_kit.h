// Small helpers for the steps that nearly every scene repeats. Each quirk of a scene (no clear,
// an echo with printText, a timed pause) stays in the scene itself.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.h"

namespace jorkki {

/// printLine of each line, from wherever the cursor stands.
inline void printLines(Console& c, std::initializer_list<std::string_view> lines) {
  for (auto line : lines) c.printLine(line);
}

inline void printLines(Console& c, std::span<const std::string_view> lines) {
  for (auto line : lines) c.printLine(line);
}

/// `locate` then `printLine`: how every picture and placed text is drawn.
inline void printAt(Console& c, int row, int col, std::string_view text) {
  c.locate(row, col);
  c.printLine(text);
}
inline void printAt(Console& c, int row, int col, Verbatim text) {
  c.locate(row, col);
  c.printLine(text);
}

/// `printAt` of a part of a picture drawn with letters or signs: no text for a reader.
inline void drawAt(Console& c, int row, int col, std::string_view strokes) {
  c.locate(row, col);
  c.printPictureLine(strokes);
}

/// The lines, then the prompt; returns the typed answer.
inline std::string ask(Console& c, std::initializer_list<std::string_view> lines,
                       std::string_view prompt) {
  printLines(c, lines);
  return c.inputLine(prompt);
}

/// `piece` (a block character, a rule) `times` times over.
inline std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

/// Rows `firstRow` to `lastRow` solid from column `col`, `width` cells wide, each printed with
/// `printLine` (so a row 24 among them scrolls the text area).
inline void solidRows(Console& c, int firstRow, int lastRow, int col, int width) {
  for (int row = firstRow; row <= lastRow; ++row) printAt(c, row, col, repeated("█", width));
}

/// The player's typed line printed inside a fixed text, each piece by the fit rule: `pattern`
/// is a message with "%s" where the typed line stands (" OLKAA HYVÄ." follows the order as
/// "%s OLKAA HYVÄ."), so that a translation may put the typed line anywhere in it. The piece
/// after it ends the line.
void printTypedWithin(Console& c, std::string_view pattern, std::string_view typed);

/// A row of texts, each starting at its column (counted in PC characters), blanks between; a
/// piece that runs into the next one's column is cut there.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> pieces);

/// The same row with each piece in the game's language: the columns stay where they are.
std::string placed(const Console& c,
                   std::initializer_list<std::pair<int, std::string_view>> pieces);

/// The screen most pictures stand on: white on blue, cleared, the picture drawn, then white on
/// blue again with the cursor at row 1 for the text.
/// `drawPicture` is called with the console: a drawing function, or a lambda for a picture that
/// needs more than the console (a shop's sign, a face's colour).
template <typename DrawPicture>
void pictureScreen(Console& c, DrawPicture&& drawPicture) {
  c.setColor(15, 1);
  c.clearScreen();
  drawPicture(c);
  c.setColor(15, 1);
  c.locate(1, 1);
}

inline void waitKey(Console& c) { c.waitKeyOrSeconds(0); }

/// A message screen: clear, the lines from row 1, a key.
inline void showMessage(Console& c, std::initializer_list<std::string_view> lines) {
  c.clearScreen();
  printLines(c, lines);
  waitKey(c);
}

}  // namespace jorkki
