#include "frontends/web/web_display.h"

#include <algorithm>
#include <cmath>

#include "console/palette.h"
#include "frontends/vga/screen_pixels.h"
#include "frontends/wake_time.h"
#include "journal/journal.h"

namespace jorkki {

std::string_view awaitingName(WaitKind kind) {
  // A screen shown for a while goes on by itself: to the page it is a pause, as one no key ends.
  return kind == WaitKind::KeyOrTime ? nameOf(WaitKind::Time) : nameOf(kind);
}

WebDisplay::WebDisplay(WebHost& host) : host_(host), clock_(host) {
  latest_.text.fill(Cell{' ', 0x07});
}

void WebDisplay::setCatalog(const Catalog* catalog) {
  catalog_ = catalog;
  transcript_.setCatalog(catalog);
}

Micros WebDisplay::PageClock::now() const {
  // A page's clock is performance.now(); whatever else it says stays in the journal's range.
  const double ms = host_.nowMs();
  if (!(ms > 0)) return 0;
  return std::llround(std::min(ms * 1000.0, static_cast<double>(kLatestTime)));
}

// --- the picture ------------------------------------------------------------------------------

void WebDisplay::present(const Screen& screen) {
  latest_ = screen;
  draw();
}

void WebDisplay::draw() {
  const bool on = blinkOnAt(clock_.now());
  const std::vector<PixelRect>& changed = picture_.update(latest_, {on, on});
  if (changed.empty()) return;
  // Only the areas that look different are made again, and the page is told which they are:
  // a blink of the cursor costs one cell, not the whole picture.
  const Framebuffer& pixels = picture_.pixels();
  rgba_.resize(pixels.pixels().size() * 4);
  for (const PixelRect& area : changed) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      auto out = rgba_.begin() + (static_cast<std::ptrdiff_t>(y) * pixels.width() + area.x) * 4;
      for (int x = area.x; x < area.x + area.w; ++x) {
        const Rgb& c = kPcPalette[pixels.at(x, y) & 0x0F];
        *out++ = c.r;
        *out++ = c.g;
        *out++ = c.b;
        *out++ = 0xFF;
      }
    }
  }
  host_.present(rgba_.data(), pixels.width(), pixels.height(), changed);
}

void WebDisplay::tellText(bool asking) {
  // While a line is typed, each key is a wait of its own: the question is told once, when it
  // is asked, and the next text after the Enter that ends the line.
  if (typing_ && asking) return;
  const Transcript::Told told = transcript_.tell(latest_, asking);
  const std::vector<std::string> lines = linesOf(told.text);
  if (!lines.empty()) host_.text(lines, told.startsScreen ? text_part::kScreen : text_part::kMore);
}

void WebDisplay::announce(std::string_view what) {
  tellText(false);
  // The animation's own waits are not told: to the page it is one wait, which any key ends.
  if (awaiting_ != kAwaitingAnimation) host_.waiting(kAwaitingAnimation);
  awaiting_ = kAwaitingAnimation;
  host_.text({std::string(what)}, text_part::kMore);
}

// --- waiting ------------------------------------------------------------------------------------

void WebDisplay::waitForInput(const Wait& wait, std::vector<Key>& keys) {
  const std::optional<Micros>& deadline = wait.deadline;
  const bool asking = wait.kind == WaitKind::Line;
  if (!outside_) {
    const std::string_view what = awaitingName(wait.kind);
    if (what != awaiting_) host_.waiting(what);
    awaiting_ = what;
    tellText(asking);
    // A screen that waits for a key says so, as the line-by-line game does: a reader hears it
    // (the page offers its button to go on by the wait's name).
    if (wait.kind == WaitKind::Key) {
      host_.text({std::string(translated(catalog_, kAskForEnter))}, text_part::kAside);
    }
  }
  const std::size_t before = keys.size();
  for (;;) {
    host_.takeKeys(keys);
    if (keys.size() > before) break;
    const Micros now = clock_.now();
    if (deadline && now >= *deadline) break;
    const bool blinking = blinksAnything(latest_);
    std::optional<Micros> left;
    if (deadline) left = later(*deadline, -now);
    const std::optional<Micros> wake = sleepAtMost(left, blinking, std::nullopt, now);
    // In whole milliseconds, rounded up: a browser's timer drops the fraction and would wake
    // the game just before the blink's flip, only to sleep again for the rest.
    std::optional<double> ms;
    if (wake) ms = static_cast<double>(*wake / 1000 + (*wake % 1000 != 0 ? 1 : 0));
    host_.wait(ms);
    if (blinking) draw();
  }
  const bool ended = std::any_of(keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end(),
                                 [](Key key) { return key.code == KeyCode::Enter; });
  typing_ = asking && !ended;
  // An animation's own waits are not answers. The reader has had the line as it was typed.
  if (!outside_ && asking && ended) transcript_.answered();
}

// --- outside programs ----------------------------------------------------------------------------

void WebDisplay::suspend() { outside_ = true; }

std::optional<CursorPos> WebDisplay::resume() {
  outside_ = false;
  return std::nullopt;
}

// --- sound and the end ---------------------------------------------------------------------------

void WebDisplay::beep() { host_.tone(PcBeep::kHz, static_cast<double>(PcBeep::kLength) / 1000.0); }

void WebDisplay::sound(int frequencyHz, Micros duration) {
  host_.tone(frequencyHz, static_cast<double>(duration) / 1000.0);
}

void WebDisplay::finish() {
  tellText(false);
  host_.silence();
}

}  // namespace jorkki
