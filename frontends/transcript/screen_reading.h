// The text screen read as a reader takes it in, line by line: the cells of pictures left out,
// text that ran on from column 80 into the next row one line, blocks of text that stand side
// by side (parted by a picture, as the title screen's boxes are) read a block at a time, each
// whole, from the top down and from left to right, and the question at the cursor last.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace jorkki {

/// One line of what the screen says: a run of cells in reading order (a cell's place counted
/// row by row from 0 at the top left), its text the characters of those cells.
struct ReadLine {
  int begin = 0;  // the place of the first character
  int end = 0;    // one behind the last
  std::string cp437;
  /// A blank row parts it from the line before it on the screen, or it stands beside that
  /// line's block: a reader hears an empty line first.
  bool standsApart = false;
  /// The question that ends at the cursor: its prompt, and what was typed behind it.
  bool question = false;
};

/// The place of a cell, and the cell at a place.
int placeOf(int row, int col);
CursorPos cellAt(int place);

/// What a reader gets from a cell: its character, or a blank for a cell of a picture.
std::uint8_t readableChar(const TextScreen& screen, int row, int col);

/// The lines of `screen` in reading order. A question that ends at the cursor (one being
/// asked, or one that Ctrl+C ended) is a line of its own, the last one.
std::vector<ReadLine> readScreen(const TextScreen& screen);

}  // namespace jorkki
