// The PC's line editor: the keys of a line being typed and what they do to it. Pure: the
// console echoes the line and sounds the beeps.
#pragma once

#include <cstddef>
#include <string>

#include "console/keys.h"

namespace jorkki {

class LineEditor {
 public:
  enum class Outcome { Editing, Beep, Done, Break };

  explicit LineEditor(std::size_t maxLength) : maxLength_(maxLength) {}

  Outcome apply(Key key);

  const std::string& line() const { return line_; }  // CP437
  std::size_t position() const { return position_; }
  bool insertMode() const { return insert_; }

 private:
  bool put(std::uint8_t ch);
  void wordLeft();
  void wordRight();

  std::size_t maxLength_;
  std::string line_;
  std::size_t position_ = 0;
  bool insert_ = false;  // every line starts in overwrite mode
};

}  // namespace jorkki
