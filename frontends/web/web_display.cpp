#include "frontends/web/web_display.h"

#include <algorithm>
#include <cmath>

#include "console/palette.h"
#include "frontends/vga/screen_pixels.h"
#include "frontends/wake_time.h"

namespace jorkki {
namespace {

constexpr int kPcBeepHz = 800;  // the PC's beep: 800 Hz for a quarter of a second
constexpr double kPcBeepMs = 250.0;

}  // namespace

WebDisplay::WebDisplay(WebHost& host, std::vector<std::string> journal)
    : host_(host), replay_(std::move(journal)) {
  latest_.text.fill(Cell{' ', 0x07});
}

Micros WebDisplay::pageNow() const { return std::llround(host_.nowMs() * 1000.0); }

Micros WebDisplay::liveNow() const { return pageNow() + offset_; }

bool WebDisplay::replaying() {
  if (!live_ && replay_.done()) goLive();
  return !live_;
}

void WebDisplay::goLive() {
  live_ = true;
  offset_ = clock_.now_ - pageNow();  // the game's clock goes on from where the journal left it
  draw();
}

// --- the picture ------------------------------------------------------------------------------

void WebDisplay::present(const Screen& screen) {
  latest_ = screen;
  if (live_) draw();
}

void WebDisplay::draw() {
  const bool on = blinkOnAt(liveNow());
  const Framebuffer pixels = screenPixels(latest_, {on, on});
  rgba_.resize(pixels.pixels().size() * 4);
  auto out = rgba_.begin();
  for (std::uint8_t colour : pixels.pixels()) {
    const Rgb& c = kPcPalette[colour & 0x0F];
    *out++ = c.r;
    *out++ = c.g;
    *out++ = c.b;
    *out++ = 0xFF;
  }
  if (pixels.width() == shownWidth_ && pixels.height() == shownHeight_ && rgba_ == shownRgba_) {
    return;
  }
  shownWidth_ = pixels.width();
  shownHeight_ = pixels.height();
  shownRgba_.swap(rgba_);
  host_.present(shownRgba_.data(), shownWidth_, shownHeight_);
}

void WebDisplay::tellText() {
  // While a line is typed, each character is a wait of its own: the row is told once, with the
  // prompt, and again only after a key that is no character (Enter, an editing key).
  if (typing_ && latest_.text.cursorVisible) return;
  const std::vector<std::string> lines = text_.newLines(latest_);
  if (!lines.empty()) host_.text(lines);
}

void WebDisplay::announce(std::string_view what) {
  if (!live_) return;
  tellText();
  host_.text({"[" + std::string(what) + "]"});
}

// --- waiting ------------------------------------------------------------------------------------

void WebDisplay::waitForInput(std::optional<Micros> deadline, std::vector<Key>& keys) {
  if (replaying()) {
    replayWait(deadline, keys);
    return;
  }
  if (!outside_) tellText();
  const std::size_t before = keys.size();
  for (;;) {
    host_.takeKeys(keys);
    if (keys.size() > before) break;
    const Micros now = liveNow();
    if (deadline && now >= *deadline) break;
    const bool blinking = blinksAnything(latest_);
    std::optional<Micros> left;
    if (deadline) left = *deadline - now;
    const std::optional<Micros> wake = sleepAtMost(left, blinking, std::nullopt, now);
    host_.wait(wake ? std::optional<double>(static_cast<double>(*wake) / 1000.0) : std::nullopt);
    if (blinking) draw();
  }
  typing_ = latest_.text.cursorVisible &&
            std::all_of(keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end(),
                        [](Key key) { return key.code == KeyCode::Char; });
  clock_.now_ = std::max(clock_.now_, liveNow());
  if (outside_) return;  // an animation's own waits: its end is the journal's entry
  host_.journal(encodeEntry(JournalEntry{JournalEntry::Kind::Wait, clock_.now_,
                                         std::vector<Key>(keys.begin() + before, keys.end())}));
}

void WebDisplay::replayWait(std::optional<Micros> deadline, std::vector<Key>& keys) {
  const JournalEntry entry = replay_.take(JournalEntry::Kind::Wait);
  if (entry.time < clock_.now_) reject("goes back in time");
  if (entry.keys.empty() && !(deadline && entry.time >= *deadline)) {
    reject("ends a wait before its time ran out, with no key");
  }
  clock_.now_ = entry.time;
  keys.insert(keys.end(), entry.keys.begin(), entry.keys.end());
}

void WebDisplay::reject(const std::string& why) const {
  throw JournalRejected{"entry " + std::to_string(replay_.position()) + " " + why};
}

// --- outside programs ----------------------------------------------------------------------------

void WebDisplay::suspend() {
  outside_ = true;
  outsideSkipped_ = false;
}

void WebDisplay::skipOutsideProgram() {
  const JournalEntry entry = replay_.take(JournalEntry::Kind::Animation);
  if (entry.time < clock_.now_) reject("goes back in time");
  clock_.now_ = entry.time;
  outsideSkipped_ = true;
}

std::optional<CursorPos> WebDisplay::resume() {
  outside_ = false;
  if (live_ && !outsideSkipped_) {
    clock_.now_ = std::max(clock_.now_, liveNow());
    host_.journal(encodeEntry(JournalEntry{JournalEntry::Kind::Animation, clock_.now_, {}}));
  }
  outsideSkipped_ = false;
  return std::nullopt;
}

// --- sound and the end ---------------------------------------------------------------------------

void WebDisplay::beep() {
  if (live_) host_.tone(kPcBeepHz, kPcBeepMs);
}

void WebDisplay::sound(int frequencyHz, Micros duration) {
  if (live_) host_.tone(frequencyHz, static_cast<double>(duration) / 1000.0);
}

void WebDisplay::finish() {
  if (!live_) goLive();
  tellText();
  host_.silence();
}

}  // namespace jorkki
