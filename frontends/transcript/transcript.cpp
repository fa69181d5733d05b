#include "frontends/transcript/transcript.h"

#include <algorithm>
#include <cctype>

#include "console/cp437.h"
#include "frontends/transcript/screen_reading.h"

namespace jorkki {

namespace {

/// The game draws one line picture in each graphics mode (the farewell's mode 12 holds only text).
std::string_view pictureLine(const Catalog* catalog, int mode) {
  switch (mode) {
    case 9:
      return translated(catalog, N_("Kuva: poliisiauto."));
    case 12:
      return translated(catalog, N_("Kuva: raketti."));
    default:
      return translated(catalog, N_("Kuva."));
  }
}

}  // namespace

std::string announcementFor(std::string_view commandLine, const Catalog* catalog) {
  std::string file(commandLine.substr(commandLine.find_last_of(' ') + 1));
  std::transform(file.begin(), file.end(), file.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (file == "anima1.anm") return std::string(translated(catalog, N_("Animaatio: alku.")));
  if (file == "anima2.anm") return std::string(translated(catalog, N_("Animaatio: kuolema.")));
  if (file == "anima3.anm") return std::string(translated(catalog, N_("Animaatio: loppu.")));
  // TRANSLATORS: an animation the game does not know, %s its file's name.
  return withPiece(translated(catalog, N_("Animaatio: %s.")), file);
}

void Transcript::startPage(const Screen& screen) {
  told_.assign(static_cast<std::size_t>(screen.text.rows() * TextScreen::kColumns), ' ');
  if (screen.mode != mode_) pictureTold_ = false;
  mode_ = screen.mode;
  pageTold_ = false;
  startTold_ = false;
  typingAt_ = -1;
}

void Transcript::followScroll(std::uint64_t scrolls, int lastTextRow) {
  // Rows that scrolled up were told where they stood before.
  const std::uint64_t by = scrolls - scrolls_;
  if (by == 0) return;
  const auto shift = static_cast<std::ptrdiff_t>(
      std::min<std::uint64_t>(by, static_cast<std::uint64_t>(lastTextRow)) * TextScreen::kColumns);
  const auto textEnd = told_.begin() + placeOf(lastTextRow + 1, 1);
  std::copy(told_.begin() + shift, textEnd, told_.begin());
  std::fill(textEnd - shift, textEnd, ' ');
  // The prompt moved up with its rows, off the screen when they all scrolled away.
  if (typingAt_ >= 0)
    typingAt_ =
        by < static_cast<std::uint64_t>(lastTextRow) ? typingAt_ - static_cast<int>(shift) : -1;
}

void Transcript::takeAnswer(const TextScreen& text) {
  // The answer is the question's cells behind the prompt, on into the next row only where it
  // ran on into it; a part of it that scrolled off the top went with the prompt.
  for (int place = std::max(typingAt_, 0); place < static_cast<int>(told_.size()); ++place) {
    const CursorPos at = cellAt(place);
    const std::uint8_t mark = text.mark(at.row, at.col);
    const bool ranOn = at.col > 1 || place == typingAt_ || (mark & cell_mark::kContinuesAbove);
    if (!(mark & cell_mark::kQuestion) || !ranOn) break;
    told_[static_cast<std::size_t>(place)] = static_cast<char>(readableChar(text, at.row, at.col));
  }
}

Transcript::Told Transcript::tell(const Screen& screen, bool asking) {
  const TextScreen& text = screen.text;
  const auto cells = static_cast<std::size_t>(text.rows() * TextScreen::kColumns);
  if (screen.mode != mode_ || screen.clears != clears_ || told_.size() != cells) {
    startPage(screen);
  } else {
    followScroll(screen.scrolls, text.lastTextRow());
  }
  clears_ = screen.clears;
  scrolls_ = screen.scrolls;
  if (answered_) takeAnswer(text);
  answered_ = false;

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

}  // namespace jorkki
