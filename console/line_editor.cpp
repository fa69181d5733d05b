/*
 * Applies one key at a time to a line and its cursor, and tells the caller through the outcome
 * whether to go on, beep or finish. The position stays between 0 and the line's length, and the
 * edits rely on that when they index or erase. Enter and Break leave the line as it stands for the
 * caller to read.
 */
#include "console/line_editor.h"

namespace jorkki {

bool LineEditor::put(std::uint8_t ch) {
  const char c = static_cast<char>(ch);
  // At the end of the line overwriting has to insert as well, so the length limit applies there
  // too; inside a full line it still replaces characters.
  if (insert_ || position_ == line_.size()) {
    if (line_.size() >= maxLength_) return false;
    line_.insert(position_, 1, c);
  } else {
    line_[position_] = c;
  }
  ++position_;
  return true;
}

// Blanks go first, then the word: in "ab cd" the cursor moves from 3 to 0.
void LineEditor::wordLeft() {
  while (position_ > 0 && line_[position_ - 1] == ' ') --position_;
  while (position_ > 0 && line_[position_ - 1] != ' ') --position_;
}

void LineEditor::wordRight() {
  while (position_ < line_.size() && line_[position_] != ' ') ++position_;
  while (position_ < line_.size() && line_[position_] == ' ') ++position_;
}

LineEditor::Outcome LineEditor::apply(Key key) {
  switch (key.code) {
    case KeyCode::Char:
      if (key.ch < 32) return Outcome::Editing;  // control codes never enter a line
      return put(key.ch) ? Outcome::Editing : Outcome::Beep;
    case KeyCode::Enter:
      return Outcome::Done;
    case KeyCode::Break:
      return Outcome::Break;
    case KeyCode::Backspace:
      if (position_ > 0) {
        line_.erase(--position_, 1);
      } else if (!line_.empty()) {
        // At position 0 Backspace takes the first character, as Delete would.
        line_.erase(0, 1);
      }
      return Outcome::Editing;
    case KeyCode::Delete:
      if (position_ < line_.size()) line_.erase(position_, 1);
      return Outcome::Editing;
    case KeyCode::Left:
      if (position_ > 0) --position_;
      return Outcome::Editing;
    case KeyCode::Right:
      if (position_ < line_.size()) {
        ++position_;
        return Outcome::Editing;
      }
      if (line_.size() >= maxLength_) return Outcome::Beep;
      line_ += ' ';
      ++position_;
      return Outcome::Editing;
    case KeyCode::CtrlLeft:
      wordLeft();
      return Outcome::Editing;
    case KeyCode::CtrlRight:
      wordRight();
      return Outcome::Editing;
    case KeyCode::Home:
      position_ = 0;
      return Outcome::Editing;
    case KeyCode::End:
      position_ = line_.size();
      return Outcome::Editing;
    case KeyCode::CtrlEnd:
      line_.erase(position_);
      return Outcome::Editing;
    case KeyCode::Insert:
      insert_ = !insert_;
      return Outcome::Editing;
    case KeyCode::Escape:
      line_.clear();
      position_ = 0;
      return Outcome::Editing;
    case KeyCode::Tab:
      // Puts at least one blank: position 5 goes to 8, and 8 to 16. A beep on a full line keeps
      // the blanks already put.
      do {
        if (!put(' ')) return Outcome::Beep;
      } while (position_ % 8 != 0);
      return Outcome::Editing;
    case KeyCode::Up:
    case KeyCode::Down:
      return Outcome::Beep;
    case KeyCode::Other:
    case KeyCode::ModifierOnly:
      return Outcome::Editing;
  }
  return Outcome::Editing;
}

}  // namespace jorkki
