#include "frontends/transcript/screen_reading.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace jorkki {

namespace {

constexpr int kColumns = TextScreen::kColumns;

bool isBlank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

std::uint8_t markAt(const TextScreen& screen, int place) {
  const CursorPos cell = cellAt(place);
  return screen.mark(cell.row, cell.col);
}

/// A cell of a picture with something drawn in it: it parts the text on either side.
bool partsText(const TextScreen& screen, int row, int col) {
  return (screen.mark(row, col) & cell_mark::kPicture) && !isBlank(screen.at(row, col).ch);
}

/// The columns of a row between two pictures (or a picture and the edge of the screen).
struct Span {
  int first = 1;
  int last = kColumns;
  bool overlaps(const Span& other) const { return first <= other.last && other.first <= last; }
  friend bool operator==(const Span&, const Span&) = default;
};

/// Text between pictures, over one row or, where it ran on from column 80, several.
struct Run {
  int begin = 0;
  int end = 0;
  int firstRow = 1;
  int lastRow = 1;
  Span top, bottom;  // its columns on its first and its last row
};

/// Where the question that ends at `end` begins: its cells before it, over the rows it ran on
/// into.
int questionBegin(const TextScreen& screen, int end) {
  int begin = end;
  while (begin > 0 && (markAt(screen, begin - 1) & cell_mark::kQuestion)) {
    const bool newRow = cellAt(begin).col == 1;
    if (newRow && begin < end && !(markAt(screen, begin) & cell_mark::kContinuesAbove)) break;
    --begin;
  }
  return begin;
}

std::vector<Run> runsOf(const TextScreen& screen, int questionFrom, int questionTo) {
  std::vector<Run> runs;
  for (int row = 1; row <= screen.rows(); ++row) {
    for (int col = 1; col <= kColumns;) {
      const auto outside = [&](int c) {
        const int place = placeOf(row, c);
        return partsText(screen, row, c) || (place >= questionFrom && place < questionTo);
      };
      if (outside(col)) {
        ++col;
        continue;
      }
      Span span{col, col};
      while (span.last < kColumns && !outside(span.last + 1)) ++span.last;
      col = span.last + 1;
      const int begin = placeOf(row, span.first);
      const int end = placeOf(row, span.last) + 1;
      const bool runsOn = span.first == 1 && !runs.empty() && runs.back().end == begin &&
                          (screen.mark(row, 1) & cell_mark::kContinuesAbove);
      if (runsOn) {
        runs.back().end = end;
        runs.back().lastRow = row;
        runs.back().bottom = span;
      } else {
        runs.push_back(Run{begin, end, row, row, span, span});
      }
    }
  }
  return runs;
}

bool readsBlank(const TextScreen& screen, int place) {
  const CursorPos cell = cellAt(place);
  return isBlank(readableChar(screen, cell.row, cell.col));
}

/// A run with its blanks at both ends dropped; nothing when it holds only blanks.
std::optional<Run> trimmed(const TextScreen& screen, Run run) {
  const auto blankAt = [&](int place) { return readsBlank(screen, place); };
  while (run.begin < run.end && blankAt(run.begin)) ++run.begin;
  while (run.end > run.begin && blankAt(run.end - 1)) --run.end;
  if (run.begin == run.end) return std::nullopt;
  run.firstRow = cellAt(run.begin).row;
  run.lastRow = cellAt(run.end - 1).row;
  return run;
}

std::string textOf(const TextScreen& screen, int begin, int end) {
  std::string cp437;
  for (int place = begin; place < end; ++place) {
    const CursorPos cell = cellAt(place);
    cp437 += static_cast<char>(readableChar(screen, cell.row, cell.col));
  }
  return cp437;
}

/// Lines that stand one under the other in the same columns between the same pictures are one
/// block, unless text of other columns stands between them.
std::vector<int> blocksOf(const std::vector<Run>& lines) {
  std::vector<int> block(lines.size());
  std::iota(block.begin(), block.end(), 0);
  const auto root = [&](int i) {
    while (block[i] != i) i = block[i] = block[block[i]];
    return i;
  };
  const auto n = static_cast<int>(lines.size());
  for (int upper = 0; upper < n; ++upper) {
    for (int lower = upper + 1; lower < n; ++lower) {
      const Run& a = lines[upper];
      const Run& b = lines[lower];
      if (a.lastRow >= b.firstRow || !(a.bottom == b.top)) continue;
      const bool between = std::any_of(lines.begin(), lines.end(), [&](const Run& other) {
        return other.lastRow > a.lastRow && other.firstRow < b.firstRow &&
               (other.top.overlaps(a.bottom) || other.bottom.overlaps(a.bottom));
      });
      if (!between) block[root(lower)] = root(upper);
    }
  }
  for (int i = 0; i < n; ++i) block[i] = root(i);
  return block;
}

}  // namespace

int placeOf(int row, int col) { return (row - 1) * kColumns + (col - 1); }

CursorPos cellAt(int place) { return CursorPos{place / kColumns + 1, place % kColumns + 1}; }

std::uint8_t readableChar(const TextScreen& screen, int row, int col) {
  const std::uint8_t ch = screen.at(row, col).ch;
  return partsText(screen, row, col) || isBlank(ch) ? ' ' : ch;
}

std::vector<ReadLine> readScreen(const TextScreen& screen) {
  // A cursor in column 1 has nothing before it on its row: no question ends there.
  const CursorPos cursor = screen.cursor;
  const int questionTo = cursor.col == 1 ? 0 : placeOf(cursor.row, cursor.col);
  int questionFrom = questionBegin(screen, questionTo);
  std::vector<Run> lines;
  for (const Run& run : runsOf(screen, questionFrom, questionTo)) {
    if (auto line = trimmed(screen, run)) lines.push_back(*line);
  }
  const std::vector<int> block = blocksOf(lines);
  std::vector<int> firstOfBlock(lines.size(), 0);
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) firstOfBlock[block[i]] = i;
  std::vector<int> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return firstOfBlock[block[a]] < firstOfBlock[block[b]]; });

  std::vector<ReadLine> read;
  const Run* before = nullptr;
  const auto add = [&](const Run& run, std::string cp437, bool question) {
    // Right under the line before: read straight on. A blank row between, or a block that
    // starts beside the one before: an empty line.
    const bool apart = before && run.firstRow != before->lastRow + 1;
    read.push_back(ReadLine{run.begin, run.end, std::move(cp437), apart, question});
    before = &run;
  };
  for (const int i : order) add(lines[i], textOf(screen, lines[i].begin, lines[i].end), false);
  Run question;
  while (questionFrom < questionTo && readsBlank(screen, questionFrom)) ++questionFrom;
  if (questionFrom < questionTo) {
    question =
        Run{questionFrom, questionTo, cellAt(questionFrom).row, cellAt(questionTo - 1).row, {}, {}};
    add(question, textOf(screen, questionFrom, questionTo), true);
  }
  return read;
}

}  // namespace jorkki
