/*
 * Reads rows of the text screen as UTF-8. Both public row functions go through cellsAsText, which
 * blanks the picture glyphs and drops the leading blanks; they differ in how they treat the blanks
 * at the end.
 */
#include "frontends/plain/plain_text.h"

#include "console/cp437.h"

namespace jorkki {

bool isPictureGlyph(std::uint8_t code) {
  // 176-223: shades, box drawing and blocks; 239 the arch and 254 the small square, both only
  // ever parts of pictures in this game.
  return (code >= 176 && code <= 223) || code == 239 || code == 254;
}

namespace {

std::string cellsAsText(const TextScreen& screen, int row, int endCol) {
  std::string cp437;
  for (int col = 1; col < endCol && col <= TextScreen::kColumns; ++col) {
    const std::uint8_t ch = screen.at(row, col).ch;
    cp437 += static_cast<char>(isPictureGlyph(ch) ? ' ' : ch);
  }
  const auto first = cp437.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : cp437ToUtf8(cp437.substr(first));
}

}  // namespace

std::string plainRow(const TextScreen& screen, int row) {
  std::string text = cellsAsText(screen, row, TextScreen::kColumns + 1);
  // For an empty row the search gives npos, and npos + 1 wraps to 0, so the erase is still valid.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

PromptRow plainPromptRow(const TextScreen& screen, int row, int endCol) {
  const std::string text = cellsAsText(screen, row, endCol);
  std::string shown = text;
  shown.erase(shown.find_last_not_of(' ') + 1);
  // Searched in the trimmed copy, so blanks behind the prompt do not count as a gap. "Score 5
  // Name? " splits into "Score 5" and "Name? ".
  const auto gap = shown.rfind("   ");
  if (gap == std::string::npos) return {"", text, text};
  std::string before = shown.substr(0, gap);
  before.erase(before.find_last_not_of(' ') + 1);
  return {before, text.substr(text.find_first_not_of(' ', gap)), text};
}

}  // namespace jorkki
