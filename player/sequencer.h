// Turns an Animation into the screens it shows, one after another, each with its time. Pure:
// no clock and no output, so a test can step through a whole animation at once.
#pragma once

#include <optional>
#include <vector>

#include "console/screen.h"
#include "player/animation.h"

namespace jorkki::anim {

class Sequencer {
 public:
  /// A glide is shown in steps of at least this long, whatever its distance.
  static constexpr int kMinFrameMs = 25;

  explicit Sequencer(const Animation& animation);

  /// Moves on to the next frame; false once the animation is over.
  bool next();

  const Screen& screen() const { return screen_; }
  /// When the current frame begins and how long it stays, counted from the animation's start.
  Micros start() const { return start_; }
  Micros duration() const { return duration_; }

 private:
  struct Actor {
    bool present = false;
    int sprite = 0;
    std::optional<Ink> ink;  // set by the file; otherwise the sprite's own
    int row = 1, col = 1;
    bool gliding = false;
    int fromRow = 1, fromCol = 1;
  };

  void apply(const Step& step);
  void beginWait(int ms);
  void finishGlides();
  void compose();
  void draw(const Actor& actor, int row, int col);

  const Animation& animation_;
  std::vector<Actor> actors_;
  std::vector<int> order_;  // the actors on the screen, bottom first
  std::size_t nextStep_ = 0;
  std::uint8_t clearAttr_ = 0x07;

  Micros waitStart_ = 0;
  Micros waitLength_ = 0;
  int frameInWait_ = 0;
  int framesInWait_ = 0;

  Screen screen_;
  Micros start_ = 0;
  Micros duration_ = 0;
};

}  // namespace jorkki::anim
