// The line-by-line text beside the canvas, for a screen reader: at each wait, the rows of the
// screen (as the plain front end reads them) that were not on it when it was last told. A row
// that only moved, because the text scrolled, is not told again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "console/screen.h"

namespace jorkki {

class TextLog {
 public:
  /// The rows of `screen` with text on them that are new since the last call, in order.
  std::vector<std::string> newLines(const Screen& screen);

 private:
  std::map<std::string, int> told_;  // each row's text on the screen last told, and how often
  int toldMode_ = -1;
};

}  // namespace jorkki
