// The game in a window (SDL2): the screen as the VGA showed it, scaled to the window keeping
// 4:3, the blinking done here, every key including Shift, Ctrl and Alt alone, the speaker's
// tones, and an outside program's terminal shown in the same pixels while it runs. The one
// wait point is SDL_WaitEventTimeout: nothing runs while the game waits for a key, except a
// wake for the next blink while something on the screen blinks.
//
// The picture is drawn into SDL's window surface by the processor, with no OpenGL: a 640 x 400
// picture needs none, and a GL renderer alone would map some 60 MB of Mesa. Only the areas of
// the picture that changed are scaled and sent to the display.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "console/catalog.h"
#include "console/display.h"
#include "frontends/audio/tone_output.h"
#include "frontends/vga/screen_pixels.h"
#include "frontends/window/letterbox.h"
#include "frontends/window/surface_painter.h"

namespace jorkki {

class WindowDisplay final : public Display {
 public:
  /// Closing the window ends the game as its terminal going away does.
  static constexpr int kWindowClosed = 1;

  /// Opens the window; throws std::runtime_error when there is no display to open it on (SDL
  /// would fall back to drawing offscreen, unseen, unless SDL_VIDEODRIVER asks for that).
  WindowDisplay();
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  const Clock& clock() const override { return clock_; }
  void present(const Screen& screen) override;
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override;
  void beep() override;
  void suspend() override;
  std::optional<CursorPos> resume() override;

  void setToneOutput(ToneOutput* output) { tones_ = output; }
  /// The window's title in the game's language (nullptr: Finnish).
  void setCatalog(const Catalog* catalog) override;
  void sound(int frequencyHz, Micros duration) override {
    if (tones_) tones_->play(frequencyHz, duration);
  }

  /// After the game's end: its last screen stays, as it stayed on the PC's, until a key is
  /// pressed (Shift, Ctrl or Alt alone do not count) or the window is closed.
  void holdLastScreen();

  // While an outside program runs (between suspend and resume).
  /// Shows the outside program's terminal.
  void showOutside(const TextScreen& text);
  /// The keys pressed within `wait` (none: return as soon as nothing is pending).
  void takeKeys(Micros wait, std::vector<Key>& keys);
  /// Where the program left the cursor, for resume().
  void setCursorAfterOutside(CursorPos cursor) { cursorAfterOutside_ = cursor; }

 private:
  void handle(const SDL_Event& event);
  /// One event within `timeoutMs` (-1: no limit), and whatever else is pending.
  void pump(int timeoutMs);
  bool blinkOn() const;
  /// Brings the window up to `shown_` at this moment of the blink, sending what changed.
  void draw();

  MonotonicClock clock_;
  SDL_Window* window_ = nullptr;
  VgaPicture picture_;
  bool surfaceStale_ = true;  // a new size: the bars and the whole picture are drawn again
  SurfaceColours colours_{};  // in the window surface's pixel format
  std::vector<SDL_Rect> sent_;

  Screen shown_;  // the game's screen, or the outside program's while it runs
  bool shownBlinkOn_ = true;
  bool outsideRunning_ = false;
  std::optional<CursorPos> cursorAfterOutside_;
  std::vector<Key> held_;
  ToneOutput* tones_ = nullptr;
};

}  // namespace jorkki
