#include "frontends/plain/plain_display.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

#include "console/console.h"
#include "console/cp437.h"
#include "frontends/plain/plain_text.h"

namespace jorkki {

namespace {

// TRANSLATORS: the line-by-line game's words: the wait for a key, a line picture named, an
// animation named (each on a line of its own).
constexpr std::string_view kAskForEnter = N_("[Paina Enteriä]");
constexpr std::string_view kPictureNamed = N_("[Kuva: %s]");
constexpr std::string_view kAnimationNamed = N_("[Animaatio: %s]");

/// The game draws one line picture in each graphics mode (the farewell's mode 12 holds only text).
std::string_view pictureName(const Catalog* catalog, int mode) {
  switch (mode) {
    case 9:
      return translated(catalog, "picture", "poliisiauto");
    case 12:
      return translated(catalog, "picture", "raketti");
    default:
      return translated(catalog, "picture", "kuva");
  }
}

void typeInto(std::vector<Key>& keys, std::string_view utf8) {
  std::size_t used = 0;
  while (!utf8.empty()) {
    const std::optional<char32_t> ch = decodeUtf8(utf8, used);
    if (!ch) break;  // a character cut off at the end of the line
    utf8.remove_prefix(used);
    if (*ch < 32) continue;  // no control character is ever part of an answer
    if (const auto code = unicodeToCp437(*ch); code && *code >= 32) {
      keys.push_back(Key::character(*code));
    }
  }
  keys.push_back(Key::of(KeyCode::Enter));
}

}  // namespace

PlainDisplay::PlainDisplay(std::istream& in, std::ostream& out, PlainOptions options)
    : in_(in), out_(out), options_(options) {}

const Clock& PlainDisplay::clock() const {
  if (options_.realTime) return realClock_;
  return virtualClock_;
}

void PlainDisplay::present(const Screen& screen) { latest_ = screen; }

void PlainDisplay::followScroll(const std::vector<std::string>& rows) {
  // Text that scrolled up is already printed: find the shift under which most of the rows
  // that have text stay as they were, and move the printed rows along with it.
  const int last = latest_.text.lastTextRow();
  const auto matchesShiftedBy = [&](int shift) {
    int same = 0;
    for (int r = 1; r + shift <= last; ++r) {
      if (!rows[r].empty() && rows[r] == shown_[r + shift]) ++same;
    }
    return same;
  };
  int best = 0, bestMatches = matchesShiftedBy(0);
  for (int shift = 1; shift < last; ++shift) {
    if (const int same = matchesShiftedBy(shift); same > bestMatches) {
      best = shift;
      bestMatches = same;
    }
  }
  if (best == 0) return;
  for (int r = 1; r <= last; ++r) shown_[r] = r + best <= last ? shown_[r + best] : "";
}

void PlainDisplay::printChanges(bool holdPromptRow) {
  const TextScreen& text = latest_.text;
  const int rowCount = text.rows();
  if (latest_.mode != shownMode_ || static_cast<int>(shown_.size()) != rowCount + 1) {
    // A new screen mode starts with a blank screen: everything on it is new.
    shown_.assign(static_cast<std::size_t>(rowCount + 1), "");
    shownMode_ = latest_.mode;
    pictureAnnounced_ = false;
  }
  if (latest_.mode != 0 && latest_.linePicture && !pictureAnnounced_) {
    out_ << withPiece(translated(options_.catalog, kPictureNamed),
                      pictureName(options_.catalog, latest_.mode))
         << "\n";
    pictureAnnounced_ = true;
  }
  std::vector<std::string> rows(static_cast<std::size_t>(rowCount + 1));
  for (int r = 1; r <= rowCount; ++r) rows[r] = plainRow(text, r);
  followScroll(rows);
  for (int r = 1; r <= rowCount; ++r) {
    if (holdPromptRow && r == text.cursor.row) {
      // What stands apart from the prompt on its row is read in its place; the prompt last.
      const std::string before = plainPromptRow(text, r, text.cursor.col).before;
      if (!before.empty() && before != shown_[r]) out_ << before << '\n';
      continue;
    }
    if (rows[r] == shown_[r]) continue;
    if (!rows[r].empty()) out_ << rows[r] << '\n';
    shown_[r] = rows[r];
  }
  out_.flush();
}

std::string PlainDisplay::readLine() {
  std::string line;
  if (!std::getline(in_, line)) throw ProgramExit{kInputEnded};
  if (!line.empty() && line.back() == '\r') line.pop_back();  // a script written on DOS
  return line;
}

void PlainDisplay::waitForInput(std::optional<Micros> deadline, std::vector<Key>& keys) {
  const TextScreen& text = latest_.text;
  if (deadline) {
    printChanges(false);
    if (!options_.realTime) {
      virtualClock_.advanceTo(*deadline);
    } else if (const Micros left = *deadline - realClock_.now(); left > 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(left));
    }
    return;
  }
  if (!text.cursorVisible) {  // a wait for a key
    printChanges(false);
    out_ << translated(options_.catalog, kAskForEnter) << '\n' << std::flush;
    readLine();
    keys.push_back(Key::of(KeyCode::ModifierOnly));  // ends the wait, types nothing
    return;
  }
  printChanges(true);
  const int row = text.cursor.row;
  const PromptRow promptRow = plainPromptRow(text, row, text.cursor.col);
  const std::string& prompt = promptRow.prompt;
  out_ << prompt << std::flush;
  std::string line;
  try {
    line = readLine();
  } catch (const ProgramExit&) {
    if (!prompt.empty()) out_ << '\n' << std::flush;
    throw;
  }
  if (options_.echoAnswers) out_ << line << '\n' << std::flush;
  // The answer is on the screen now just as the player saw it typed.
  std::string answered = promptRow.whole + line;
  answered.erase(answered.find_last_not_of(' ') + 1);
  shown_[row] = answered;
  typeInto(keys, line);
}

void PlainDisplay::announce(std::string_view line) {
  printChanges(false);
  out_ << line << "\n" << std::flush;
}

std::string announcementFor(std::string_view commandLine, const Catalog* catalog) {
  std::string file(commandLine.substr(commandLine.find_last_of(' ') + 1));
  std::transform(file.begin(), file.end(), file.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string_view pattern = translated(catalog, kAnimationNamed);
  if (file == "anima1.anm") return withPiece(pattern, translated(catalog, "animation", "alku"));
  if (file == "anima2.anm") {
    return withPiece(pattern, translated(catalog, "animation", "kuolema"));
  }
  if (file == "anima3.anm") return withPiece(pattern, translated(catalog, "animation", "loppu"));
  return withPiece(pattern, file);
}

LaunchResult AnnouncingCommandRunner::run(const std::string& commandLine) {
  display_.announce(announcementFor(commandLine, display_.catalog()));
  return LaunchResult::Ran;
}

}  // namespace jorkki
