// The text screen as lines for a reader, a pipe or a script: no colours, no pictures.
#pragma once

#include <cstdint>
#include <string>

#include "console/screen.h"

namespace jorkki {

/// The block, shade and line characters the game draws its pictures with.
bool isPictureGlyph(std::uint8_t code);

/// Row `row` of the screen as UTF-8, the picture characters blanked, blanks at both ends
/// dropped: empty for a row with nothing to read on it.
std::string plainRow(const TextScreen& screen, int row);

/// The row a question is asked on, split where the prompt starts: text that stands apart
/// from the prompt (three blanks or more, or a picture, between them) and the prompt itself.
/// The prompt keeps its blanks behind, so that the answer follows it as on the screen.
struct PromptRow {
  std::string before;
  std::string prompt;
  std::string whole;  // the row up to the answer, as plainRow shows it once answered
};
/// `endCol` is the cursor's column, where the answer starts.
PromptRow plainPromptRow(const TextScreen& screen, int row, int endCol);

}  // namespace jorkki
