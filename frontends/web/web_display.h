// The game in a browser: the screen drawn in the VGA's pixels (the same code as the window's)
// and handed to the page only when the picture changed, the page's keys, the speaker's tones,
// the line-by-line text for a screen reader, and the journal of the saved game.
//
// The one wait point hands control back to the browser (WebHost::wait) and wakes on a key, on
// the wait's deadline or, while something blinks, on the blink's next half: nothing runs while
// the game waits for a key on a still screen.
//
// The game's clock stands still between two returns of a wait, so that everything the game
// does between them depends only on the moment the wait returned: that moment, with the keys,
// is the journal's entry. Played back, the entries bring the game to the same place at once,
// without drawing, sounding or waiting; then the game goes on live.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/display.h"
#include "frontends/plain/plain_transcript.h"
#include "frontends/vga/screen_pixels.h"
#include "frontends/web/web_host.h"
#include "journal/journal.h"

namespace jorkki {

class WebDisplay final : public Display {
 public:
  /// The text for a screen reader names pictures in the language of `catalog` (nullptr:
  /// Finnish).
  WebDisplay(WebHost& host, JournalReplay journal, const Catalog* catalog = nullptr);

  const Clock& clock() const override { return clock_; }
  void present(const Screen& screen) override;
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override;
  void beep() override;
  void suspend() override;
  std::optional<CursorPos> resume() override;
  void sound(int frequencyHz, Micros duration) override;

  /// Whether the journal is still being played back. Once it is used up the game goes live
  /// here: the screen reached is shown.
  bool replaying();
  /// The entries of the journal not played back (the game ended before them).
  std::size_t entriesLeft() const { return replay_.size() - replay_.position(); }
  /// In place of an outside program while replaying: its end, as the journal has it.
  void skipOutsideProgram();
  /// A line of the text of the front end's own ("[Animaatio: alku]"), told after what the
  /// screen shows so far.
  void announce(std::string_view what);
  /// The end of the program: the last screen stays, the speaker stops.
  void finish();

 private:
  class StillClock final : public Clock {
   public:
    Micros now() const override { return now_; }
    Micros now_ = 0;
  };

  Micros pageNow() const;
  Micros liveNow() const;
  void goLive();
  void draw();
  /// `asking`: the game waits for a line, the answer to the question last on the screen.
  void tellText(bool asking);
  /// The line typed behind the prompt, once Enter ends it: the reader has had it as it was typed.
  void noteAnswer(const std::vector<Key>& keys);
  void replayWait(std::optional<Micros> deadline, std::vector<Key>& keys);
  [[noreturn]] void reject(const std::string& why) const;

  WebHost& host_;
  JournalReplay replay_;
  StillClock clock_;
  bool live_ = false;
  Micros offset_ = 0;  // the game's clock minus the page's, once live

  Screen latest_;
  VgaPicture picture_;              // the screen as the page was last given it
  std::vector<std::uint8_t> rgba_;  // the same picture in the page's bytes

  bool outside_ = false;         // an outside program runs
  std::string_view awaiting_;    // what the page was last told the game waits for
  bool outsideSkipped_ = false;  // ... or was skipped, replaying

  // The line-by-line text is the plain front end's transcript, told whenever the game waits.
  const Catalog* catalog_;
  PlainTranscript transcript_;
  std::optional<CursorPos> promptAt_;  // where the answer to the question last told begins
  bool typing_ = false;                // a line is being typed: its question was told
};

}  // namespace jorkki
