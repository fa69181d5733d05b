#include "journal/journaling_display.h"

#include <algorithm>

namespace jorkki {

JournalingDisplay::JournalingDisplay(Display& shown, JournalReplay journal, JournalKeeper* keeper)
    : shown_(shown), replay_(std::move(journal)), keeper_(keeper) {
  latest_.text.fill(Cell{' ', 0x07});
}

bool JournalingDisplay::replaying() {
  if (replay_.done()) showReached();
  return !live_;
}

void JournalingDisplay::reject(const std::string& why) const {
  throw JournalRejected{"entry " + std::to_string(replay_.position()) + " " + why};
}

void JournalingDisplay::showReached() {
  if (live_) return;
  live_ = true;
  offset_ = clock_.now_ - shownNow();  // the game's clock goes on from where the journal left it
  shown_.present(latest_);
}

void JournalingDisplay::present(const Screen& screen) {
  latest_ = screen;
  if (live_) shown_.present(screen);
}

void JournalingDisplay::waitForInput(const Wait& wait, std::vector<Key>& keys) {
  const std::optional<Micros>& deadline = wait.deadline;
  if (replaying()) {
    const JournalEntry entry = replay_.take(JournalEntry::Kind::Wait);
    if (entry.time < clock_.now_) reject("goes back in time");
    if (entry.keys.empty() && !(deadline && entry.time >= *deadline)) {
      reject("ends a wait before its time ran out, with no key");
    }
    clock_.now_ = entry.time;
    keys.insert(keys.end(), entry.keys.begin(), entry.keys.end());
    return;
  }
  const std::size_t before = keys.size();
  Wait shownWait = wait;
  if (deadline) shownWait.deadline = later(*deadline, -offset_);
  shown_.waitForInput(shownWait, keys);
  clock_.now_ = std::max(clock_.now_, later(shownNow(), offset_));
  // An animation played in the program's own process waits here too: its end is the entry.
  if (outside_) return;
  // A wait that ends at its time ends at the moment it was set for, as the console sees it.
  if (deadline && keys.size() == before) clock_.now_ = std::max(clock_.now_, *deadline);
  keep(
      JournalEntry{JournalEntry::Kind::Wait, clock_.now_,
                   std::vector<Key>(keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end()),
                   std::nullopt});
}

void JournalingDisplay::suspend() {
  outsideSkipped_ = false;
  // The journal may end just before the program: the screen reached is shown before it runs.
  if (replaying()) return;
  outside_ = true;
  shown_.suspend();
}

void JournalingDisplay::skipOutsideProgram() {
  const JournalEntry entry = replay_.take(JournalEntry::Kind::Animation);
  if (entry.time < clock_.now_) reject("goes back in time");
  clock_.now_ = entry.time;
  leftAt_ = entry.cursor;
  outsideSkipped_ = true;
}

std::optional<CursorPos> JournalingDisplay::resume() {
  if (outsideSkipped_) {
    outsideSkipped_ = false;
    return leftAt_;
  }
  outside_ = false;
  const std::optional<CursorPos> left = shown_.resume();
  clock_.now_ = std::max(clock_.now_, later(shownNow(), offset_));
  keep(JournalEntry{JournalEntry::Kind::Animation, clock_.now_, {}, left});
  return left;
}

void JournalingDisplay::beep() {
  if (live_) shown_.beep();
}

void JournalingDisplay::sound(int frequencyHz, Micros duration) {
  if (live_) shown_.sound(frequencyHz, duration);
}

LaunchResult JournaledRunner::run(const std::string& commandLine) {
  if (display_.replaying()) {
    display_.skipOutsideProgram();
    return LaunchResult::Ran;
  }
  return live_.run(commandLine);
}

void SeededRandom::seedFromTimeOfDay() {
  // The clock's milliseconds stand in for the time of day; the multiplier spreads them over all
  // 24 bits of the generator.
  const auto millis = static_cast<std::uint32_t>(clock_.now() / 1000);
  generator_.seed(seed_ ^ (millis * 2654435761u));
  generator_.next();
}

}  // namespace jorkki
