#include "frontends/window/window_display.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "console/console.h"
#include "console/palette.h"
#include "frontends/wake_time.h"
#include "frontends/window/key_map.h"
#include "frontends/window/letterbox.h"

namespace jorkki {
namespace {

constexpr int kPcBeepHz = 800;  // the PC's beep: 800 Hz for a quarter of a second
constexpr Micros kPcBeepLength = 250'000;
// TRANSLATORS: the title of the game's window.
constexpr const char* kTitle = N_("Jorkki Pölhölläinen: Aurinkorasvaretki");

Uint32 argbOf(std::uint8_t colour) {
  const Rgb& c = kPcPalette[colour & 0x0F];
  return 0xFF000000u | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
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
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  const int scale = initialScale();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                             480 * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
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
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
  const Framebuffer pixels = screenPixels(shown_, {shownBlinkOn_, shownBlinkOn_});
  if (!texture_ || textureWidth_ != pixels.width() || textureHeight_ != pixels.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 pixels.width(), pixels.height());
    textureWidth_ = pixels.width();
    textureHeight_ = pixels.height();
  }
  argb_.resize(pixels.pixels().size());
  std::transform(pixels.pixels().begin(), pixels.pixels().end(), argb_.begin(), argbOf);
  SDL_UpdateTexture(texture_, nullptr, argb_.data(), textureWidth_ * 4);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Rect area = letterbox(width, height);
  const SDL_Rect target{area.x, area.y, area.w, area.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void WindowDisplay::beep() {
  if (tones_) tones_->play(kPcBeepHz, kPcBeepLength);
}

// --- input ----------------------------------------------------------------------------------

void WindowDisplay::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw ProgramExit{kWindowClosed};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        draw();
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
      if (key && held_.size() < Console::kMaxQueuedKeys) held_.push_back(*key);
      break;
    }
    case SDL_TEXTINPUT:
      if (held_.size() < Console::kMaxQueuedKeys) {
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

void WindowDisplay::waitForInput(std::optional<Micros> deadline, std::vector<Key>& keys) {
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
      waitForInput(std::nullopt, keys);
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
