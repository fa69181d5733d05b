#include "frontends/web/text_log.h"

#include "frontends/plain/plain_text.h"

namespace jorkki {

std::vector<std::string> TextLog::newLines(const Screen& screen) {
  if (screen.mode != toldMode_) {
    told_.clear();  // a new screen mode starts blank: everything on it is new
    toldMode_ = screen.mode;
  }
  std::map<std::string, int> now;
  std::vector<std::string> lines;
  for (int row = 1; row <= screen.text.rows(); ++row) {
    std::string text = plainRow(screen.text, row);
    if (text.empty()) continue;
    // The same text twice on the screen is new the second time unless it was there twice.
    const int seen = ++now[text];
    const auto told = told_.find(text);
    if (told == told_.end() || told->second < seen) lines.push_back(std::move(text));
  }
  told_ = std::move(now);
  return lines;
}

}  // namespace jorkki
