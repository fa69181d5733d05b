#include "frontends/headless/language_layout.h"

#include <algorithm>
#include <optional>

#include "console/cp437.h"
#include "frontends/headless/headless_display.h"

namespace jorkki {
namespace {

bool isBlank(const Cell& cell) { return cell.ch == ' ' || cell.ch == 0; }

constexpr std::uint8_t kRuleGlyph = 196;  // "─"

/// Whether the cell belongs to a rule under a heading: a row of "─" that starts under the
/// heading's first letter. Such a rule is drawn as wide as its heading in each language, so it
/// is part of the heading's text, not of a picture.
bool isHeadingRule(const TextScreen& screen, int row, int col) {
  if (row == 1 || screen.at(row, col).ch != kRuleGlyph) return false;
  int start = col;
  while (start > 1 && screen.at(row, start - 1).ch == kRuleGlyph) --start;
  const Cell& above = screen.at(row - 1, start);
  const bool headingStartsThere = start == 1 || isBlank(screen.at(row - 1, start - 1)) ||
                                  isPictureGlyph(screen.at(row - 1, start - 1).ch);
  return !isBlank(above) && !isPictureGlyph(above.ch) && headingStartsThere;
}

/// A cell a heading's rule may leave blank or fill in a translation.
bool isRuleOrBlank(const TextScreen& screen, int row, int col) {
  return isBlank(screen.at(row, col)) || isHeadingRule(screen, row, col);
}

bool rowHasText(const TextScreen& screen, int row) {
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    if (!isBlank(screen.at(row, col))) return true;
  }
  return false;
}

/// The column of each choice's number on a row ("12 = " at the start of the row, or inside the
/// title screen's frame), with the number.
std::vector<std::pair<int, std::string>> choicesOn(const TextScreen& screen, int row) {
  std::vector<std::pair<int, std::string>> found;
  const auto isDigit = [](std::uint8_t ch) { return ch >= '0' && ch <= '9'; };
  for (int col = 1; col + 3 <= TextScreen::kColumns; ++col) {
    // A number may start in column 1, after a blank or after a code from 176 up, such as a frame's
    // side. In "A3 = " the 3 is skipped, and in "12 = " the 2 never counts as a choice of its own.
    if (!isDigit(screen.at(row, col).ch) ||
        (col > 1 && !isBlank(screen.at(row, col - 1)) && screen.at(row, col - 1).ch < 176)) {
      continue;
    }
    int end = col;
    while (end <= TextScreen::kColumns && isDigit(screen.at(row, end).ch)) ++end;
    // The bounds test must come first, as it keeps the reads below inside the row: "12 = " from
    // column 5 gives end 7 and reads columns 7 to 9.
    if (end + 2 > TextScreen::kColumns || screen.at(row, end).ch != ' ' ||
        screen.at(row, end + 1).ch != '=' || screen.at(row, end + 2).ch != ' ') {
      continue;
    }
    std::string number;
    for (int c = col; c < end; ++c) number += static_cast<char>(screen.at(row, c).ch);
    found.emplace_back(col, number);
    col = end;
  }
  return found;
}

}  // namespace

std::vector<WaitSnapshot> screensAlong(const std::vector<RoadAction>& actions,
                                       const std::vector<double>& randoms, const Catalog* catalog) {
  GameRun run;
  run.console.setCatalog(catalog);
  for (double r : randoms) run.random.push(r);
  std::vector<WaitSnapshot> screens;
  std::size_t next = 0;
  run.display.respondWith([&](HeadlessDisplay& display, const Wait&) {
    screens.push_back({run.visited.empty() ? Scene::MainMenu : run.current(), run.screen()});
    if (next < actions.size()) {
      actions[next++](run);
    } else {
      display.stop();
    }
  });
  try {
    run.playFromStart();
  } catch (const ScriptMismatch&) {
    // Keys the game did not expect end the road here; what was seen so far still counts.
  }
  if (run.exitStatus) screens.push_back({run.current(), run.screen()});
  return screens;
}

std::vector<std::string> layoutFaults(const TextScreen& finnish, const TextScreen& translated) {
  std::vector<std::string> faults;
  const auto rowPair = [&](int row) {
    return "\n  fi: " + rowText(finnish, row) + "\n  xx: " + rowText(translated, row);
  };
  for (int row = 1; row <= std::min(finnish.rows(), translated.rows()); ++row) {
    if (rowHasText(translated, row) && !rowHasText(finnish, row)) {
      faults.push_back("row " + std::to_string(row) + " is written on, not in Finnish" +
                       rowPair(row));
      continue;
    }
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell& a = finnish.at(row, col);
      const Cell& b = translated.at(row, col);
      const bool picture =
          (isPictureGlyph(a.ch) || isPictureGlyph(b.ch)) &&
          !(isRuleOrBlank(finnish, row, col) && isRuleOrBlank(translated, row, col));
      if ((picture && (a.ch != b.ch || a.attr != b.attr)) || (a.attr & 0x70) != (b.attr & 0x70)) {
        faults.push_back("row " + std::to_string(row) + ", column " + std::to_string(col) +
                         ": a picture's cell or a background changed" + rowPair(row));
        break;
      }
    }
    if (choicesOn(finnish, row) != choicesOn(translated, row)) {
      faults.push_back("row " + std::to_string(row) + ": the choices are not where they were" +
                       rowPair(row));
    }
  }
  if (finnish.cursorVisible != translated.cursorVisible ||
      (finnish.cursorVisible && finnish.cursor.row != translated.cursor.row)) {
    faults.push_back("the answer is typed on row " + std::to_string(translated.cursor.row) +
                     ", in Finnish on row " + std::to_string(finnish.cursor.row));
  }
  return faults;
}

std::vector<std::string> roadLayoutFaults(const std::vector<WaitSnapshot>& finnish,
                                          const std::vector<WaitSnapshot>& translated) {
  std::vector<std::string> faults;
  // Unequal lengths are noted, yet the waits both recordings share are still compared.
  if (finnish.size() != translated.size()) {
    faults.push_back("the road waits " + std::to_string(translated.size()) + " times, in Finnish " +
                     std::to_string(finnish.size()));
  }
  for (std::size_t i = 0; i < std::min(finnish.size(), translated.size()); ++i) {
    const std::string where =
        std::string(sceneName(finnish[i].scene)) + ", wait " + std::to_string(i + 1) + ": ";
    if (finnish[i].scene != translated[i].scene) {
      faults.push_back(where + "the game went to " + std::string(sceneName(translated[i].scene)));
      // Once the scenes differ, later pairs no longer show the same moment of the game.
      break;
    }
    for (const std::string& fault : layoutFaults(finnish[i].text, translated[i].text)) {
      faults.push_back(where + fault);
    }
  }
  return faults;
}

}  // namespace jorkki
