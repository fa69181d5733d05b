#include "frontends/terminal/terminal_display.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "console/cp437.h"
#include "frontends/wake_time.h"

namespace jorkki {
namespace {

constexpr Micros kLoneEscapeWait = 50'000;  // Esc alone, unless the rest of a key follows
constexpr Micros kBrokenSequenceWait = 500'000;
constexpr Micros kCapabilityWait = 300'000;             // the terminal's answers at start-up
constexpr Micros kCursorReportWait = 300'000;           // where an outside program left the cursor
constexpr std::string_view kKittyKeysOn = "\x1b[>29u";  // disambiguate, all keys, text
constexpr std::string_view kKittyKeysOff = "\x1b[<u";
constexpr std::uint8_t kFullBlock = 0xDB;

std::string_view environment(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool insideTmux() { return !environment("TMUX").empty(); }
// Screen tells the programs it starts in STY (even inside a tmux started in it, which cannot
// be told apart from a screen started in tmux: the colours screen can show are the safe side),
// and through ssh in TERM alone, which tmux uses too.
bool insideGnuScreen() {
  return !environment("STY").empty() ||
         (!insideTmux() && environment("TERM").starts_with("screen"));
}

ColorDepth colorDepthAnswered(const TerminalCapabilities& caps) {
  return colorDepthFrom({.directColor = caps.directColor,
                         .paletteColor = caps.paletteColor,
                         .colorterm = environment("COLORTERM"),
                         .term = environment("TERM"),
                         .insideGnuScreen = insideGnuScreen()});
}

TerminalCapabilities initialCapabilities(const TerminalSettings& settings) {
  TerminalCapabilities caps;
  caps.utf8 = settings.utf8.value_or(utf8Locale([](const char* n) { return std::getenv(n); }));
  return caps;
}

RenderOptions renderOptionsFor(const TerminalCapabilities& caps) {
  RenderOptions options;
  options.depth = caps.depth;
  options.utf8 = caps.utf8;
  options.repeatsCharacters = caps.repeatsCharacters;
  // tmux (3.3) drops a REP after any character but ASCII. The probe's block fails there, but
  // an ASCII screen's probe ('#') passes, and JORKKI_REP=1 skips the probe: both keep to ASCII.
  options.repeatsOnlyAscii = insideTmux();
  // GNU screen erases to its own colours.
  options.eraseUsesBackground = !insideGnuScreen();
  options.cursorShapes = !environment("TERM").starts_with("linux");
  options.cursorStyle = caps.cursorStyle;
  // tmux takes the cursor's colour (and hands it on where it can) but does not tell it.
  options.cursorColor = caps.cursorColor || (insideTmux() && !insideGnuScreen());
  return options;
}

/// Words of `text` (CP437) in lines of at most `width` characters.
std::vector<std::string> wrap(const std::string& text, int width) {
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    while (static_cast<int>(word.size()) > width) {  // a word longer than the line: cut it
      if (!lines.back().empty()) lines.emplace_back();
      lines.back() = word.substr(0, static_cast<std::size_t>(width));
      word.erase(0, static_cast<std::size_t>(width));
      lines.emplace_back();
    }
    if (word.empty()) continue;
    const std::size_t needed = lines.back().size() + (lines.back().empty() ? 0 : 1) + word.size();
    if (!lines.back().empty() && static_cast<int>(needed) > width) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  return lines;
}

}  // namespace

TerminalDisplay::TerminalDisplay(int in, int out, const TerminalSettings& settings)
    : settings_(settings),
      caps_(initialCapabilities(settings)),
      session_(in, out),
      renderer_(renderOptionsFor(caps_)),
      decoder_(caps_.utf8) {
  session_.enterRawMode();
  updateLeaveSequence();
  if (settings_.ask) {
    // The repeat is tried with the glyph the pictures are made of. Inside GNU screen the game
    // does not repeat at all, probe or not (it was never tried there); a setting needs no probe.
    const bool probeRepeat = !settings_.repeat && !insideGnuScreen();
    const GlyphTable glyphs(caps_.utf8);
    write(capabilityQuestions(environment("TERM"), probeRepeat ? glyphs.bytes(kFullBlock) : ""));
    readReplies(kCapabilityWait, [this](const TerminalReply& reply) {
      takeReply(reply, caps_);
      return caps_.answered;
    });
  }
  caps_.depth = colorDepthAnswered(caps_);
  applySettings(settings_, caps_);
  renderer_ = TerminalRenderer(renderOptionsFor(caps_));
  if (caps_.kittyKeyboard) {
    write(kKittyKeysOn);
    kittyKeys_ = true;
    session_.setReturnSequence(kKittyKeysOn);
  }
  readSize();
  cellSizeFromThePixels();
  updateLeaveSequence();
}

void TerminalDisplay::cellSizeFromThePixels() {
  if (caps_.cellWidth > 0 && caps_.cellHeight > 0) return;
  winsize size{};
  if (ioctl(session_.out(), TIOCGWINSZ, &size) != 0) return;
  const CellSize cell =
      cellSizeFromPixels(size.ws_xpixel, size.ws_ypixel, size.ws_col, size.ws_row);
  if (cell.width > 0) {
    caps_.cellWidth = cell.width;
    caps_.cellHeight = cell.height;
  }
}

TerminalDisplay::~TerminalDisplay() { finish(); }

void TerminalDisplay::finish() {
  updateLeaveSequence();
  session_.leave();
}

// --- output -------------------------------------------------------------------------------

void TerminalDisplay::write(std::string_view bytes) {
  if (!session_.writeAll(bytes)) throw ProgramExit{kTerminalGone};
}

bool TerminalDisplay::blinkOn() const { return blinkOnAt(clock_.realNow()); }

void TerminalDisplay::present(const Screen& screen) {
  last_ = screen;
  presented_ = true;
  if (sizeOk_) {
    draw();
  } else if (!showingTooSmall_) {
    showTooSmall();
  }
}

void TerminalDisplay::draw() {
  shownBlinkOn_ = blinkOn();
  const std::string bytes = renderer_.render(last_, shownBlinkOn_);
  if (bytes.empty()) return;
  write(bytes);
  updateLeaveSequence();
}

std::string TerminalDisplay::leaveSequence() {
  std::string out(kittyKeys_ ? kKittyKeysOff : "");
  if (!sizeOk_ || !presented_) {
    return out + renderer_.cursorStyleBack() + renderer_.cursorColorBack() + "\x1b[0m\x1b[?25h\r\n";
  }
  // What blinks is left standing in its visible half.
  if (!shownBlinkOn_ && renderer_.showsBlinkingCells()) {
    TerminalRenderer visible = renderer_;
    out += visible.render(last_, true);
  }
  return out + renderer_.leaveSequence(last_.text);
}

void TerminalDisplay::updateLeaveSequence() { session_.setLeaveSequence(leaveSequence()); }

// Muted, the game makes no sound at all: the line editor's beep is the speaker's too.
void TerminalDisplay::beep() {
  if (!settings_.mute) write("\a");
}

// --- size -----------------------------------------------------------------------------------

void TerminalDisplay::readSize() {
  winsize size{};
  if (ioctl(session_.out(), TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    columns_ = size.ws_col;
    rows_ = size.ws_row;
  }
  sizeOk_ = columns_ >= TextScreen::kColumns && rows_ >= 24;
  renderer_.setRows(rows_ >= 25 ? 25 : 24);
  renderer_.setFillsTheTerminal(columns_ == TextScreen::kColumns && (rows_ == 25 || rows_ == 24));
}

void TerminalDisplay::repaint() {
  renderer_.invalidate();
  if (!sizeOk_) {
    showTooSmall();
    return;
  }
  if (showingTooSmall_) {
    showingTooSmall_ = false;
    clock_.resume();
  }
  if (presented_) draw();
}

void TerminalDisplay::showTooSmall() {
  showingTooSmall_ = true;
  clock_.pause();
  const std::string size = std::to_string(columns_) + " x " + std::to_string(rows_);
  // TRANSLATORS: the terminal is smaller than the game; %s is its size, such as "79 x 24".
  // Wrapped to the terminal's width.
  std::vector<std::string> text = {
      withPiece(translated(catalog_, N_("Ikkuna on liian pieni: %s. Jorkki tarvitsee vähintään "
                                        "80 x 24 merkkiä.")),
                size),
      std::string(translated(catalog_, N_("Suurenna ikkunaa, niin peli jatkuu."))),
  };
  // Whoever cannot read Finnish gets the gist in English under the Finnish game's message.
  if (!catalog_) text.push_back("(The window is " + size + "; the game needs 80 x 24.)");
  const GlyphTable glyphs(caps_.utf8);
  std::string out = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  int row = 0;
  for (const std::string& paragraph : text) {
    for (const std::string& line : wrap(utf8ToCp437(paragraph), columns_)) {
      if (++row > rows_) break;
      if (row > 1) out += "\r\n";
      for (char c : line) out += glyphs.bytes(static_cast<std::uint8_t>(c));
    }
  }
  write(out);
  updateLeaveSequence();
}

// --- input ----------------------------------------------------------------------------------

void TerminalDisplay::serviceSignals() {
  if (stopRequested_) {
    stopRequested_ = false;
    session_.stopLikeCtrlZ();  // back here after `fg`; the continue signal repaints
  }
  if (!signalsPending_) return;
  signalsPending_ = false;
  const TtySession::Signals s = session_.takeSignals();
  if (s.continued) session_.enterRawMode();  // after a stop that was not ours (SIGSTOP)
  if (s.continued || s.resized) {
    readSize();
    repaint();
  }
}

bool TerminalDisplay::take(const ReplyHandler* onReply) {
  bool satisfied = false;
  bool refused = false;
  for (const InputEvent& e : events_) {
    switch (e.kind) {
      case InputEvent::Kind::Key:
        if (held_.size() < kMaxQueuedKeys) held_.push_back(e.key);
        break;
      case InputEvent::Kind::Refused:
        refused = true;
        break;
      case InputEvent::Kind::Suspend:
        stopRequested_ = true;
        break;
      case InputEvent::Kind::Reply:  // a late answer to an earlier question is dropped
        if (onReply && !satisfied) satisfied = (*onReply)(e.reply);
        break;
    }
  }
  events_.clear();
  if (refused) beep();
  return satisfied;
}

bool TerminalDisplay::readInput(std::optional<Micros> wakeAfter, const ReplyHandler* onReply) {
  const Micros now = clock_.realNow();
  if (decoder_.pending() != KeyDecoder::Pending::None) {
    const Micros wait = decoder_.pending() == KeyDecoder::Pending::LoneEscape ? kLoneEscapeWait
                                                                              : kBrokenSequenceWait;
    const Micros left = pendingSince_ + wait - now;
    if (left <= 0) {
      decoder_.expire(events_);
      return take(onReply);
    }
    wakeAfter = std::min(wakeAfter.value_or(left), left);
  }
  // Round up: waking a little early would only mean another lap.
  const int timeout =
      wakeAfter ? static_cast<int>((std::max<Micros>(*wakeAfter, 0) + 999) / 1000) : -1;
  pollfd fds[2] = {{session_.in(), POLLIN, 0}, {session_.signalFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout);
  if (ready < 0) {
    if (errno == EINTR) signalsPending_ = true;
    return false;
  }
  if (fds[1].revents & POLLIN) signalsPending_ = true;
  if (fds[0].revents & POLLIN) {
    char bytes[4096];
    const ssize_t n = read(session_.in(), bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw ProgramExit{kTerminalGone};
    if (n > 0) {
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), events_);
      pendingSince_ = clock_.realNow();
    }
  } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    throw ProgramExit{kTerminalGone};
  }
  return take(onReply);
}

void TerminalDisplay::readReplies(Micros waitMicros, const ReplyHandler& onReply) {
  const Micros until = clock_.realNow() + waitMicros;
  for (Micros left = waitMicros; left > 0; left = until - clock_.realNow()) {
    if (readInput(left, &onReply)) return;
  }
}

void TerminalDisplay::waitForInput(const Wait& wait, std::vector<Key>& keys) {
  const std::optional<Micros>& deadline = wait.deadline;
  for (;;) {
    serviceSignals();
    // While the window is too small the keys wait with the game.
    quitOnBreakWhileTooSmall();
    if (!held_.empty() && sizeOk_) {
      keys.insert(keys.end(), held_.begin(), held_.end());
      held_.clear();
      return;
    }
    std::optional<Micros> wake;
    if (deadline && !clock_.paused()) {
      const Micros left = *deadline - clock_.now();
      if (left <= 0) return;
      wake = left;
    }
    const bool blinking = sizeOk_ && renderer_.showsBlinkingCells();
    const std::optional<Micros> release = tones_ ? tones_->releaseAt() : std::nullopt;
    wake = sleepAtMost(wake, blinking, release, clock_.realNow());
    readInput(wake, nullptr);
    if (release && clock_.realNow() >= *release) tones_->release();
    if (blinking && blinkOn() != shownBlinkOn_) draw();
  }
}

void TerminalDisplay::quitOnBreakWhileTooSmall() {
  if (sizeOk_) return;
  if (std::find(held_.begin(), held_.end(), Key::of(KeyCode::Break)) != held_.end()) {
    throw ProgramExit{kBreakStatus};
  }
}

// --- outside programs -----------------------------------------------------------------------

void TerminalDisplay::waitForLargerWindow() {
  for (;;) {
    serviceSignals();
    if (sizeOk_) return;
    quitOnBreakWhileTooSmall();
    readInput(std::nullopt, nullptr);
  }
}

void TerminalDisplay::suspend() {
  // An animation needs the whole screen, and a Ctrl+C meant for the game while it waits for
  // one would only end the animation.
  waitForLargerWindow();
  updateLeaveSequence();
  session_.leave();
  session_.setChildRunning(true);
}

std::optional<CursorPos> TerminalDisplay::resume() {
  session_.setChildRunning(false);
  session_.enterRawMode();
  if (kittyKeys_) write(kKittyKeysOn);
  renderer_.invalidate();  // whatever the program drew, the next present repaints all
  readSize();
  std::optional<CursorPos> left;
  if (settings_.ask) {
    write("\x1b[6n");
    readReplies(kCursorReportWait, [&left](const TerminalReply& reply) {
      if (reply.kind != TerminalReply::Kind::CursorPosition || reply.numbers.size() != 2) {
        return false;
      }
      left = CursorPos{reply.numbers[0], reply.numbers[1]};
      return true;
    });
  }
  updateLeaveSequence();
  return left;
}

}  // namespace jorkki
