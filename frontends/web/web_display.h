// The game in a browser: the screen drawn in the VGA's pixels (the same code as the window's)
// and handed to the page only when the picture changed, the page's keys, the speaker's tones,
// and the line-by-line text for a screen reader. The saved game's journal is the layer's over it
// (journal/journaling_display.h), as in every front end: this display only shows.
//
// The one wait point hands control back to the browser (WebHost::wait) and wakes on a key, on
// the wait's deadline or, while something blinks, on the blink's next half: nothing runs while
// the game waits for a key on a still screen. Its clock is the page's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/display.h"
#include "frontends/transcript/transcript.h"
#include "frontends/vga/screen_pixels.h"
#include "frontends/web/web_host.h"

namespace jorkki {

class WebDisplay final : public Display {
 public:
  explicit WebDisplay(WebHost& host);

  const Clock& clock() const override { return clock_; }
  void present(const Screen& screen) override;
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override;
  void beep() override;
  void suspend() override;
  std::optional<CursorPos> resume() override;
  void sound(int frequencyHz, Micros duration) override;
  /// The text for a screen reader names pictures and animations in this language.
  void setCatalog(const Catalog* catalog) override;
  const Catalog* catalog() const { return catalog_; }

  /// A line of the text of the front end's own ("Animaatio: alku."), told after what the
  /// screen shows so far.
  void announce(std::string_view what);
  /// The end of the program: the last screen stays, the speaker stops.
  void finish();

 private:
  class PageClock final : public Clock {
   public:
    explicit PageClock(WebHost& host) : host_(host) {}
    Micros now() const override;

   private:
    WebHost& host_;
  };

  void draw();
  /// `asking`: the game waits for a line, the answer to the question last on the screen.
  void tellText(bool asking);

  WebHost& host_;
  PageClock clock_;

  Screen latest_;
  VgaPicture picture_;              // the screen as the page was last given it
  std::vector<std::uint8_t> rgba_;  // the same picture in the page's bytes

  bool outside_ = false;       // an outside program runs
  std::string_view awaiting_;  // what the page was last told the game waits for

  // The line-by-line text is the transcript --plain prints too, told whenever the game waits.
  const Catalog* catalog_ = nullptr;
  Transcript transcript_;
  bool typing_ = false;  // a line is being typed: its question was told
};

}  // namespace jorkki
