#include "frontends/plain/plain_transcript.h"

#include <algorithm>

#include "console/cp437.h"
#include "frontends/plain/screen_reading.h"

namespace jorkki {

namespace {

/// The game draws one line picture in each graphics mode (the farewell's mode 12 holds only text).
std::string_view pictureLine(const Catalog* catalog, int mode) {
  switch (mode) {
    case 9:
      return translated(catalog, N_("[Kuva: poliisiauto]"));
    case 12:
      return translated(catalog, N_("[Kuva: raketti]"));
    default:
      return translated(catalog, N_("[Kuva]"));
  }
}

}  // namespace

void PlainTranscript::startPage(const Screen& screen) {
  told_.assign(static_cast<std::size_t>(screen.text.rows() * TextScreen::kColumns), ' ');
  if (screen.mode != mode_) pictureTold_ = false;
  mode_ = screen.mode;
  pageTold_ = false;
  startTold_ = false;
}

void PlainTranscript::followScroll(std::uint64_t scrolls, int lastTextRow) {
  // Rows that scrolled up were told where they stood before.
  const std::uint64_t by = scrolls - scrolls_;
  if (by == 0) return;
  const auto shift = static_cast<std::ptrdiff_t>(
      std::min<std::uint64_t>(by, static_cast<std::uint64_t>(lastTextRow)) * TextScreen::kColumns);
  const auto textEnd = told_.begin() + placeOf(lastTextRow + 1, 1);
  std::copy(told_.begin() + shift, textEnd, told_.begin());
  std::fill(textEnd - shift, textEnd, ' ');
}

PlainTranscript::Told PlainTranscript::tell(const Screen& screen, bool asking) {
  const TextScreen& text = screen.text;
  const auto cells = static_cast<std::size_t>(text.rows() * TextScreen::kColumns);
  if (screen.mode != mode_ || screen.clears != clears_ || told_.size() != cells) {
    startPage(screen);
  } else {
    followScroll(screen.scrolls, text.lastTextRow());
  }
  clears_ = screen.clears;
  scrolls_ = screen.scrolls;

  std::string out;
  if (screen.mode != 0 && screen.linePicture && !pictureTold_) {
    out.append(pictureLine(catalog_, screen.mode)).append("\n");
    pictureTold_ = true;
  }
  for (const ReadLine& line : readScreen(text)) {
    std::string_view news = line.cp437;
    bool whole = true;
    // The question being asked is always told: it asks for the next line.
    const bool asked = asking && line.question;
    if (!asked) {
      // What the reader has had of these cells: all of it, nothing, or the start of a line
      // that has grown since.
      const std::string_view told =
          std::string_view(told_).substr(static_cast<std::size_t>(line.begin), news.size());
      const auto same = static_cast<std::size_t>(
          std::mismatch(news.begin(), news.end(), told.begin()).first - news.begin());
      if (same == news.size()) continue;
      const bool grew = same > 0 && told.find_first_not_of(' ', same) == std::string_view::npos;
      if (grew) {
        news.remove_prefix(same);
        news.remove_prefix(std::min(news.find_first_not_of(' '), news.size()));
        whole = false;
      }
    }
    if (whole && line.standsApart && pageTold_) out += '\n';
    out += cp437ToUtf8(news);
    if (!asked) out += '\n';
    pageTold_ = true;
  }
  for (int row = 1; row <= text.rows(); ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      told_[static_cast<std::size_t>(placeOf(row, col))] =
          static_cast<char>(readableChar(text, row, col));
    }
  }
  typingAt_ = asking ? placeOf(text.cursor.row, text.cursor.col) : -1;
  const bool starts = !startTold_ && !out.empty();
  startTold_ = startTold_ || !out.empty();
  return Told{std::move(out), starts};
}

void PlainTranscript::typedAtPrompt(std::string_view cp437) {
  if (typingAt_ < 0) return;
  // An answer that would run past the text area scrolls it; what scrolls in is told as new.
  const auto end = std::min(told_.size(), static_cast<std::size_t>(typingAt_) + cp437.size());
  for (auto place = static_cast<std::size_t>(typingAt_); place < end; ++place) {
    const char ch = cp437[place - static_cast<std::size_t>(typingAt_)];
    told_[place] = static_cast<std::uint8_t>(ch) == 255 ? ' ' : ch;
  }
  typingAt_ = -1;
}

}  // namespace jorkki
