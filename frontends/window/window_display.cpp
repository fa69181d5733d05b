#include "frontends/window/window_display.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "frontends/wake_time.h"
#include "frontends/window/key_map.h"

namespace jorkki {
namespace {

// TRANSLATORS: the title of the game's window.
constexpr const char* kTitle = N_("Jorkki Pölhölläinen: Aurinkorasvaretki");

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

/// The display named in the environment, for the message when it cannot be reached.
std::string namedDisplays() {
  std::string names;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!isSet(name)) continue;
    names += (names.empty() ? "" : ", ") + std::string(name) + "=" + std::getenv(name);
  }
  return names;
}

/// The largest whole multiple of 640 x 480 that fits the desktop comfortably, 2 at most.
int initialScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return usable.w >= 1280 + 64 && usable.h >= 960 + 64 ? 2 : 1;
}

int millisecondsUntil(Micros left) {
  // Round up: waking a little early would only mean another lap.
  return static_cast<int>(std::clamp<Micros>((left + 999) / 1000, 0, 1'000'000'000));
}

}  // namespace

void WindowDisplay::setCatalog(const Catalog* catalog) {
  SDL_SetWindowTitle(window_, std::string(translated(catalog, kTitle)).c_str());
}

WindowDisplay::WindowDisplay() {
  // The program ends on signals as any program does; closing the window is its own event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool driverAsked = isSet("SDL_VIDEODRIVER");
  if (!driverAsked && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    throw std::runtime_error(
        "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on (" + namedDisplays() +
                             " cannot be reached)");
  }
  // On X the window surface is an image in shared memory, as it is, never a GL texture behind
  // it. SDL's other drivers may have no surface of their own but a texture: left as they are.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = initialScale();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                             480 * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    const std::string error = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: " + error);
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  SDL_StartTextInput();
  shown_.text.fill(Cell{' ', 0x07});
  draw();
}

WindowDisplay::~WindowDisplay() {
  // Only hidden: the window and SDL's connections to the display end with the program, which
  // ends right after. SDL (2.26) sends itself a wake-up event on a connection of its own when a
  // key comes while it waits; on a busy X server the window can be destroyed before that event
  // is delivered, and Xlib ends the program with status 1 on the BadWindow error when SDL
  // closes that connection. A window the server removes with the connection has no such end.
  SDL_HideWindow(window_);
}

// --- output -------------------------------------------------------------------------------

bool WindowDisplay::blinkOn() const { return blinkOnAt(clock_.now()); }

void WindowDisplay::present(const Screen& screen) {
  if (outsideRunning_) return;  // the outside program's terminal is on show
  shown_ = screen;
  draw();
}

void WindowDisplay::showOutside(const TextScreen& text) {
  shown_.mode = 0;
  shown_.pixels.resize(0, 0);
  shown_.linePicture = false;
  shown_.text = text;
  draw();
}

void WindowDisplay::draw() {
  shownBlinkOn_ = blinkOn();
  const std::vector<PixelRect>& areas = picture_.update(shown_, {shownBlinkOn_, shownBlinkOn_});
  if (areas.empty() && !surfaceStale_) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {  // none to be had at this size: all of it goes with the next size
    surfaceStale_ = true;
    return;
  }
  const Rect box = letterbox(surface->w, surface->h);
  const Framebuffer& pixels = picture_.pixels();
  const Rect whole{0, 0, pixels.width(), pixels.height()};
  const bool all = surfaceStale_ || (areas.size() == 1 && areas.front() == whole);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (surfaceStale_) {
    colours_ = surfaceColours(*surface->format);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));  // the bars
  }
  sent_.clear();
  if (all) {
    stretchInto(*surface, box, pixels, whole, colours_);
  } else {
    for (const PixelRect& area : areas) {
      sent_.push_back(stretchInto(*surface, box, pixels, area, colours_));
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (surfaceStale_) {
    SDL_UpdateWindowSurface(window_);
  } else if (all) {
    const SDL_Rect picture{box.x, box.y, box.w, box.h};
    SDL_UpdateWindowSurfaceRects(window_, &picture, 1);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
  }
  surfaceStale_ = false;
}

void WindowDisplay::beep() {
  if (tones_) tones_->play(PcBeep::kHz, PcBeep::kLength);
}

// --- input ----------------------------------------------------------------------------------

void WindowDisplay::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramExit{kWindowClosed};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        surfaceStale_ = true;
        draw();
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED && !surfaceStale_) {
        SDL_UpdateWindowSurface(window_);  // the display keeps nothing of a hidden window
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = event.key.keysym;
      if (togglesFullScreen(k.sym, k.mod) && event.key.repeat == 0) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
      }
      const std::optional<Key> key = keyFromKeyDown(k.sym, k.mod, event.key.repeat != 0);
      if (key && held_.size() < kMaxQueuedKeys) held_.push_back(*key);
      break;
    }
    case SDL_TEXTINPUT:
      if (held_.size() < kMaxQueuedKeys) {
        keysFromText(event.text.text, static_cast<Uint16>(SDL_GetModState()), held_);
      }
      break;
    default:
      break;
  }
}

void WindowDisplay::pump(int timeoutMs) {
  SDL_Event event;
  const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
  if (got == 0) return;
  handle(event);
  while (SDL_PollEvent(&event)) handle(event);
}

void WindowDisplay::waitForInput(const Wait& wait, std::vector<Key>& keys) {
  const std::optional<Micros>& deadline = wait.deadline;
  for (;;) {
    if (!held_.empty()) {
      keys.insert(keys.end(), held_.begin(), held_.end());
      held_.clear();
      return;
    }
    std::optional<Micros> wake;
    if (deadline) {
      const Micros left = *deadline - clock_.now();
      if (left <= 0) return;
      wake = left;
    }
    const bool blinking = blinksAnything(shown_);
    const std::optional<Micros> release = tones_ ? tones_->releaseAt() : std::nullopt;
    wake = sleepAtMost(wake, blinking, release, clock_.now());
    pump(wake ? millisecondsUntil(*wake) : -1);
    if (release && clock_.now() >= *release) tones_->release();
    if (blinking && blinkOn() != shownBlinkOn_) draw();
  }
}

void WindowDisplay::takeKeys(Micros wait, std::vector<Key>& keys) {
  pump(millisecondsUntil(wait));
  if (blinksAnything(shown_) && blinkOn() != shownBlinkOn_) draw();
  keys.insert(keys.end(), held_.begin(), held_.end());
  held_.clear();
}

void WindowDisplay::holdLastScreen() {
  std::vector<Key> keys;
  try {
    while (std::all_of(keys.begin(), keys.end(),
                       [](Key k) { return k.code == KeyCode::ModifierOnly; })) {
      keys.clear();
      waitForInput(Wait::key(), keys);
    }
  } catch (const ProgramExit&) {  // closed: that is as good as a key
  }
}

// --- outside programs -----------------------------------------------------------------------

void WindowDisplay::suspend() {
  outsideRunning_ = true;
  cursorAfterOutside_.reset();
}

std::optional<CursorPos> WindowDisplay::resume() {
  outsideRunning_ = false;
  return cursorAfterOutside_;
}

}  // namespace jorkki
