// What the web front end needs of the page around it (jorkkiHost in JavaScript, see
// HOST_API.md), as an interface: the browser build binds it to the page, the tests to a
// scripted stand-in with a virtual clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/display.h"
#include "console/keys.h"
#include "frontends/vga/screen_pixels.h"

namespace jorkki {

/// What the page is told a wait is for, by name: "key" (a message screen), "line" (a
/// question: a number or a word and Enter) or "time" (a timed pause, which a key may still end).
std::string_view awaitingName(WaitKind kind);

/// What the page is told while an animation plays: it ends by itself, or at any key.
inline constexpr std::string_view kAwaitingAnimation = "animation";

/// How lines of text stand to the screen, by name: "screen" (they begin a new screen: the
/// lines before them are no longer shown), "more" (the screen shown goes on), "aside" (the
/// front end's own words for a reader, on no screen: "Paina Enteriä." at a wait for a key).
namespace text_part {
inline constexpr std::string_view kScreen = "screen";
inline constexpr std::string_view kMore = "more";
inline constexpr std::string_view kAside = "aside";
}  // namespace text_part

class WebHost {
 public:
  virtual ~WebHost() = default;

  /// The page's monotonic clock in milliseconds (performance.now()).
  virtual double nowMs() = 0;
  /// Hands control back to the browser until a key arrives or `ms` have passed (none: until a
  /// key). Returns at once when keys are already waiting.
  virtual void wait(std::optional<double> ms) = 0;
  /// The keys pressed since the last call, mapped to the console's keys, in order.
  virtual void takeKeys(std::vector<Key>& keys) = 0;

  /// A new picture of `width` x `height` pixels, four bytes (RGBA) a pixel, of which only the
  /// `changed` areas differ from the picture handed over before (the whole picture at first
  /// and whenever its size changes).
  virtual void present(const std::uint8_t* rgba, int width, int height,
                       const std::vector<PixelRect>& changed) = 0;
  virtual void tone(int frequencyHz, double durationMs) = 0;
  virtual void silence() = 0;
  /// The lines of the line-by-line text that the screen added since the last call, and how
  /// they stand to the screen (`part`, one of text_part).
  virtual void text(const std::vector<std::string>& lines, std::string_view part) = 0;
  /// What the game waits for from now on (awaitingName), told before the text of that wait and
  /// only when it changes: a page that offers buttons or a keyboard field tells a question from
  /// a pause by it, not by the words on the screen.
  virtual void waiting(std::string_view what) = 0;
  virtual void journal(const std::string& entry) = 0;
  virtual void journalRejected(const std::string& reason) = 0;
  virtual void ended(int status) = 0;
};

}  // namespace jorkki
