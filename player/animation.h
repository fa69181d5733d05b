// An animation as the player holds it: pictures (sprites) and a flat list of steps that place,
// move and recolour them over time. The parser builds it from the text format (FORMAT.md); the
// sequencer turns it into timed screens.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/clock.h"

namespace jorkki::anim {

/// What a file may ask for. They keep the parser and the player bounded whatever a file says.
struct Limits {
  static constexpr std::size_t kMaxFileBytes = 1 << 20;
  static constexpr std::size_t kMaxLineBytes = 1024;
  static constexpr int kMaxSpriteWidth = 240;
  static constexpr int kMaxSpriteHeight = 75;
  static constexpr std::size_t kMaxSprites = 256;
  static constexpr std::size_t kMaxActors = 256;
  static constexpr int kMaxRepeat = 1000;
  static constexpr int kMaxNesting = 8;
  static constexpr std::size_t kMaxSteps = 100'000;
  static constexpr int kMaxWaitMs = 60'000;
  static constexpr std::int64_t kMaxTotalMs = 10 * 60 * 1000;
  static constexpr int kMinPositionOffset = -1000;  // actors may stand off the screen
  static constexpr int kMaxPosition = 1000;
  static constexpr int kMaxNameLength = 32;
};

/// A colour a cell does not set itself: the actor's ink decides.
constexpr std::int8_t kInkColour = -1;
/// A background an actor leaves alone: whatever lies beneath shows through.
constexpr std::int8_t kKeepBackground = -1;

struct SpriteCell {
  std::uint8_t ch = ' ';  // CP437
  std::int8_t fg = kInkColour;
  std::int8_t bg = kInkColour;
  bool opaque = false;  // a transparent cell leaves the cell beneath as it is
};

/// The colours an actor draws in where its cells name none. Foreground 16-31 blinks;
/// a background of 8-15 shows as that number minus 8, as on the PC.
struct Ink {
  int fg = 7;
  int bg = kKeepBackground;
  friend bool operator==(Ink, Ink) = default;
};

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  Ink ink;
  std::vector<SpriteCell> cells;  // row by row, width * height

  const SpriteCell& at(int row, int col) const {
    return cells[static_cast<std::size_t>(row * width + col)];
  }
};

enum class StepKind : std::uint8_t {
  Clear,  // remove every actor, fill the screen with blanks of `bg`
  Put,    // place (or replace) actor `actor` showing `sprite` at row, col
  Move,   // glide actor to row, col during the next wait
  Swap,   // actor shows another sprite where it stands
  Paint,  // actor's ink changes
  Hide,   // actor leaves
  Wait,   // show what is there for `ms`
};

struct Step {
  StepKind kind = StepKind::Wait;
  int line = 0;    // where in the file it came from, for messages
  int actor = -1;  // index into Animation::actorNames
  int sprite = -1;
  int row = 1;
  int col = 1;
  Ink ink;
  bool hasInk = false;    // a put that names its own ink
  bool relative = false;  // a move by rows and columns rather than to a place
  int ms = 0;
};

struct Animation {
  std::vector<Sprite> sprites;
  std::vector<std::string> actorNames;
  std::vector<Step> steps;  // repeats already unrolled
  std::int64_t totalMs = 0;

  Micros length() const { return totalMs * 1000; }
};

/// A file the parser refuses: the line (from 1) and what is wrong with it.
class FormatError : public std::runtime_error {
 public:
  FormatError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace jorkki::anim
