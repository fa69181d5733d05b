// What the web front end needs of the page around it (jorkkiHost in JavaScript, see
// HOST_API.md), as an interface: the browser build binds it to the page, the tests to a
// scripted stand-in with a virtual clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "frontends/vga/screen_pixels.h"

namespace jorkki {

/// What a wait of the game's is for: any key (a message screen), a typed line (a question), or
/// only the time to pass (a timed pause, which a key may still end).
enum class Awaiting { Key, Line, Time };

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
  /// The lines of the line-by-line text that the screen added since the last call.
  virtual void text(const std::vector<std::string>& lines) = 0;
  /// What the game waits for from now on, told before the text of that wait and only when it
  /// changes: a page that offers buttons or a keyboard field tells a question from a pause by
  /// it, not by the words on the screen.
  virtual void waiting(Awaiting what) = 0;
  virtual void journal(const std::string& entry) = 0;
  virtual void journalRejected(const std::string& reason) = 0;
  virtual void ended(int status) = 0;
};

}  // namespace jorkki
