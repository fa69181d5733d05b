// Assertions on what a headless game showed; a failure prints the screen it saw.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "frontends/headless/game_run.h"

namespace jorkki::testing {

/// Row `row` starts with `text` at column `col`.
inline ::testing::AssertionResult showsAt(const GameRun& run, int row, int col,
                                          std::string_view text) {
  // Columns count PC characters, so compare the row in CP437, a byte a cell.
  std::string cells;
  for (int c = 1; c <= TextScreen::kColumns; ++c) {
    cells += static_cast<char>(run.screen().at(row, c).ch);
  }
  const std::string expected = utf8ToCp437(text);
  if (cells.compare(static_cast<std::size_t>(col - 1), expected.size(), expected) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "expected \"" << text << "\" at row " << row << ", column " << col << "\n"
         << run.describe();
}

/// The screen holds `text` somewhere.
inline ::testing::AssertionResult shows(const GameRun& run, std::string_view text) {
  if (dumpText(run.screen()).find(text) != std::string::npos) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "expected \"" << text << "\" on the screen\n"
                                       << run.describe();
}

/// The whole text of the screen: row by row, each row as given with blanks up to column 80;
/// rows left out are blank.
inline ::testing::AssertionResult screenIs(const GameRun& run,
                                           const std::vector<std::string_view>& rows) {
  std::string expected;
  int count = 0;
  for (auto row : rows) {
    ++count;
    std::size_t width = 0;
    for (std::size_t i = 0, used = 0; i < row.size(); i += used, ++width) {
      decodeUtf8(row.substr(i), used);
    }
    expected += std::string(row) + std::string(width < 80 ? 80 - width : 0, ' ') + '\n';
  }
  for (; count < run.screen().rows(); ++count) expected += std::string(80, ' ') + '\n';
  const std::string actual = dumpText(run.screen());
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected the screen\n" << expected << run.describe();
}

inline ::testing::AssertionResult screenIs(const GameRun& run,
                                           std::initializer_list<std::string_view> rows) {
  return screenIs(run, std::vector<std::string_view>(rows));
}

/// The attribute byte of one cell (blink, background, foreground).
inline int attrAt(const GameRun& run, int row, int col) { return run.screen().at(row, col).attr; }

}  // namespace jorkki::testing
