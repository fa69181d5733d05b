/*
 * Replays an animation's steps on a table of actors and renders the result one frame at a time.
 * next() applies steps up to a Wait, cuts that wait into frames and gives one frame per call
 * before it reads further steps. An actor's row and column already hold the target of its glide;
 * the places in between are worked out only while drawing. Each frame is composed afresh into the
 * same screen_, replacing the one before.
 */
#include "player/sequencer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace jorkki::anim {
namespace {

// Rounds to the nearest cell and lands exactly on `to` at the last step: 10 to 20 in 4 steps gives
// 13, 15, 18, 20. `steps` must not be 0.
int interpolate(int from, int to, int step, int steps) {
  return from + static_cast<int>(std::lround(static_cast<double>(to - from) * step / steps));
}

}  // namespace

// Only a reference is kept, so the animation must outlive the sequencer.
Sequencer::Sequencer(const Animation& animation)
    : animation_(animation), actors_(animation.actorNames.size()) {
  screen_.text.cursorVisible = false;
}

bool Sequencer::next() {
  if (frameInWait_ < framesInWait_) {
    ++frameInWait_;
  } else {
    finishGlides();
    const Step* wait = nullptr;
    while (!wait && nextStep_ < animation_.steps.size()) {
      const Step& step = animation_.steps[nextStep_++];
      if (step.kind == StepKind::Wait) {
        wait = &step;
      } else {
        apply(step);
      }
    }
    // Steps after the last Wait are applied but get no frame.
    if (!wait) return false;
    beginWait(wait->ms);
  }
  // Both ends are taken from the whole wait, so rounding never piles up: 100 ms in 3 frames gives
  // 33333, 33333 and 33334 microseconds.
  start_ = waitStart_ + waitLength_ * (frameInWait_ - 1) / framesInWait_;
  duration_ = waitStart_ + waitLength_ * frameInWait_ / framesInWait_ - start_;
  compose();
  return true;
}

void Sequencer::apply(const Step& step) {
  if (step.kind == StepKind::Clear) {
    for (auto& actor : actors_) actor.present = false;
    order_.clear();
    clearAttr_ = static_cast<std::uint8_t>(((step.ink.bg & 7) << 4) | 7);
    return;
  }
  Actor& actor = actors_[static_cast<std::size_t>(step.actor)];
  switch (step.kind) {
    case StepKind::Put:
      // An actor put again while present keeps its layer; otherwise it goes on top. This also
      // keeps order_ free of duplicates.
      if (!actor.present) order_.push_back(step.actor);
      actor = Actor{true, step.sprite, std::nullopt, step.row, step.col, false, 0, 0};
      if (step.hasInk) actor.ink = step.ink;
      break;
    case StepKind::Move:
      if (!actor.present) break;
      // Moves before the same Wait merge into one glide: from column 1, +3 and then +2 run
      // straight from 1 to 6.
      if (!actor.gliding) {
        actor.gliding = true;
        actor.fromRow = actor.row;
        actor.fromCol = actor.col;
      }
      actor.row = step.relative ? actor.row + step.row : step.row;
      actor.col = step.relative ? actor.col + step.col : step.col;
      break;
    case StepKind::Swap:
      actor.sprite = step.sprite;
      break;
    case StepKind::Paint:
      actor.ink = step.ink;
      break;
    case StepKind::Hide:
      actor.present = false;
      std::erase(order_, step.actor);
      break;
    default:
      break;
  }
}

void Sequencer::beginWait(int ms) {
  // Adds the previous wait's length, so this must come before waitLength_ changes.
  waitStart_ += waitLength_;
  waitLength_ = Micros{ms} * 1000;
  // A glide gets one frame for each cell of its longest way, but never frames shorter than
  // kMinFrameMs: a fast glide skips cells rather than asking the terminal for more.
  int distance = 1;
  for (const auto& actor : actors_) {
    if (!actor.present || !actor.gliding) continue;
    distance = std::max(
        {distance, std::abs(actor.row - actor.fromRow), std::abs(actor.col - actor.fromCol)});
  }
  // The inner max gives a wait under 25 ms one frame; a 0 there would break the clamp's bounds.
  framesInWait_ = std::clamp(distance, 1, std::max(1, ms / kMinFrameMs));
  frameInWait_ = 1;
}

void Sequencer::finishGlides() {
  for (auto& actor : actors_) actor.gliding = false;
}

void Sequencer::compose() {
  TextScreen& text = screen_.text;
  text.fill(Cell{' ', clearAttr_});
  for (int index : order_) {
    const Actor& actor = actors_[static_cast<std::size_t>(index)];
    if (actor.gliding) {
      draw(actor, interpolate(actor.fromRow, actor.row, frameInWait_, framesInWait_),
           interpolate(actor.fromCol, actor.col, frameInWait_, framesInWait_));
    } else {
      draw(actor, actor.row, actor.col);
    }
  }
}

void Sequencer::draw(const Actor& actor, int top, int left) {
  const Sprite& sprite = animation_.sprites[static_cast<std::size_t>(actor.sprite)];
  const Ink ink = actor.ink.value_or(sprite.ink);
  TextScreen& text = screen_.text;
  // Only the part of the sprite that lies on the screen is visited.
  const int firstRow = std::max(0, 1 - top);
  const int lastRow = std::min(sprite.height, text.rows() - top + 1);
  const int firstCol = std::max(0, 1 - left);
  const int lastCol = std::min(sprite.width, TextScreen::kColumns - left + 1);
  for (int r = firstRow; r < lastRow; ++r) {
    for (int c = firstCol; c < lastCol; ++c) {
      const SpriteCell& cell = sprite.at(r, c);
      if (!cell.opaque) continue;
      Cell& out = text.at(top + r, left + c);
      const int fg = cell.fg != kInkColour ? cell.fg : ink.fg;
      int bg = cell.bg != kInkColour ? cell.bg : ink.bg;
      // Must be read before out.attr is overwritten: it still holds the background of whatever
      // lies beneath.
      if (bg == kKeepBackground) bg = backgroundOf(out.attr);
      // Ink 20 on background 1 becomes 0x94: blink bit, background 1, colour 4.
      const bool blink = cell.fg == kInkColour && ink.fg >= 16;
      out.ch = cell.ch;
      out.attr = static_cast<std::uint8_t>((blink ? 0x80 : 0) | ((bg & 7) << 4) | (fg & 15));
    }
  }
}

}  // namespace jorkki::anim
