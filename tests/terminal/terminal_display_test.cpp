// The display over a pseudo-terminal, the test playing the terminal: its answers are written
// before the display asks, so nothing here waits on the clock.
#include "frontends/terminal/terminal_display.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console/console.h"
#include "pty_pair.h"
#include "screen_checks.h"

namespace jorkki {
namespace {

using testing::EmulatedTerminal;

// Drives a TerminalDisplay on the slave side of a pseudo-terminal while the test acts as the
// terminal on the master side. Prepared answers go in through terminalSends, start() builds the
// display that reads them, and written() gives back what the display sent. The answers must be
// queued before the call that reads them, be it start() or resume(). Window sizes are set on the
// master, and an EmulatedTerminal turns the output into cells where the picture matters. The
// fixture keeps one display at a time, so several tests reset it and start another under new
// conditions.
constexpr std::string_view kDeviceAttributes = "\x1b[?62;22c";

class DisplayOnPty : public ::testing::Test {
 protected:
  DisplayOnPty() {
    setenv("TERM", "xterm-256color", 1);
    // A UTF-8 terminal, whatever the locale of the caller, whose LC_ALL or LC_CTYPE would win.
    setenv("LANG", "C.UTF-8", 1);
    for (const char* name : {"COLORTERM", "STY", "TMUX", "LC_ALL", "LC_CTYPE"}) unsetenv(name);
    // Raw before the display starts, or the pty would echo the prepared answers; output
    // processing stays on, so the display's own raw mode differs from what it found.
    tcgetattr(slave_, &found_);
    cfmakeraw(&found_);
    found_.c_oflag |= OPOST | ONLCR;
    tcsetattr(slave_, TCSANOW, &found_);
  }
  bool outputProcessing() const {
    termios now{};
    tcgetattr(slave_, &now);
    return (now.c_oflag & OPOST) != 0;
  }
  ~DisplayOnPty() override { display_.reset(); }

  /// What the terminal answers (and the player types) before the display reads.
  void terminalSends(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  TerminalDisplay& start(TerminalSettings settings = {}) {
    display_.emplace(slave_, slave_, settings);
    return *display_;
  }
  std::string written() { return pty_.written(); }
  /// What a terminal of 60 x 20 shows of everything written so far, row after row.
  std::string shownOnSmallTerminal() {
    EmulatedTerminal term(20, 60);
    term.feed(written());
    std::string shown;
    for (int row = 1; row <= 20; ++row) {
      for (int col = 1; col <= 60; ++col) appendUtf8(shown, term.glyph(row, col));
    }
    return shown;
  }
  std::vector<Key> waitForKeys(std::optional<Micros> deadline = std::nullopt) {
    std::vector<Key> keys;
    display_->waitForInput(deadline ? Wait::keyOr(*deadline) : Wait::key(), keys);
    return keys;
  }
  void resize(unsigned short cols, unsigned short rows) {
    const winsize size{rows, cols, 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    raise(SIGWINCH);  // the pty signals its own session only
  }

  testing::PtyPair pty_;
  // References into pty_, so a change made through them is seen by pty_ as well.
  int& master_ = pty_.master;
  int& slave_ = pty_.slave;
  termios found_{};
  // Declared after pty_, so it is destroyed while the pty is still open.
  std::optional<TerminalDisplay> display_;
};

TEST_F(DisplayOnPty, TakesTheTerminalsAnswersAndKeepsWhatWasTypedMeanwhile) {
  // Typed a, b and c lie between the replies: cursor at row 9 column 4, keyboard flags, graphics
  // OK, cells 16 high and 8 wide, and device attributes whose 4 means sixel.
  terminalSends("a\x1b[9;4Rb\x1b[?1u\x1b_Gi=31;OK\x1b\\\x1b[6;16;8t\x1b[?62;4;22cc");
  TerminalDisplay& display = start();
  const TerminalCapabilities& caps = display.capabilities();
  EXPECT_TRUE(caps.answered);
  EXPECT_TRUE(caps.repeatsCharacters);  // the probe's cursor moved three columns
  EXPECT_TRUE(display.renderer().options().repeatsCharacters);
  EXPECT_TRUE(caps.sixel);
  EXPECT_TRUE(caps.kittyGraphics);
  EXPECT_TRUE(caps.kittyKeyboard);
  EXPECT_EQ(caps.cellWidth, 8);
  EXPECT_EQ(caps.cellHeight, 16);
  EXPECT_EQ(caps.depth, ColorDepth::Palette256);
  const std::string out = written();
  // The block moves the cursor from column 1 to 2 and two repeats take it to 4, the column the
  // prepared reply reports.
  EXPECT_TRUE(out.starts_with("\r█\x1b[2b\x1b[6n"));
  // After the last question, carriage return and erase-line wipe the probe's blocks off the
  // screen.
  EXPECT_NE(out.find("\x1b[c\r\x1b[K"), std::string::npos);
  EXPECT_NE(out.find("\x1b[>29u"), std::string::npos);  // the kitty keyboard, for Shift alone

  EXPECT_EQ(waitForKeys(),
            (std::vector<Key>{Key::character('a'), Key::character('b'), Key::character('c')}));
}

TEST_F(DisplayOnPty, SettingsOverrideTheAnswersAndCanForbidTheQuestions) {
  TerminalSettings settings;
  // No answers are prepared in this test, so a display that asked anyway would find none.
  settings.ask = false;
  settings.depth = ColorDepth::Ansi16;
  settings.pictures = "sixel";
  TerminalDisplay& display = start(settings);
  EXPECT_EQ(display.capabilities().depth, ColorDepth::Ansi16);
  EXPECT_TRUE(display.capabilities().sixel);
  EXPECT_FALSE(display.capabilities().kittyKeyboard);
  EXPECT_FALSE(display.renderer().options().repeatsCharacters);
  EXPECT_EQ(written().find("\x1b[c"), std::string::npos);
}

TEST_F(DisplayOnPty, ARepeatTheCursorDidNotFollowIsNotUsedAndASettingNeedsNoProbe) {
  // Column 2 means that only the block itself was drawn; a terminal that repeats would report
  // column 4.
  terminalSends("\x1b[9;2R\x1b[?62;22c");
  EXPECT_FALSE(start().renderer().options().repeatsCharacters);
  display_.reset();
  // Drops the first display's output, or its cursor question would be found by the search at the
  // end.
  written();
  TerminalSettings settings;
  settings.repeat = true;
  terminalSends("\x1b[?62;22c");
  EXPECT_TRUE(start(settings).renderer().options().repeatsCharacters);
  EXPECT_EQ(written().find("\x1b[6n"), std::string::npos);
}

TEST_F(DisplayOnPty, AnOutsideProgramGetsTheTerminalAndTheGameLearnsWhereItsCursorIs) {
  terminalSends(kDeviceAttributes);
  TerminalDisplay& display = start();
  EXPECT_FALSE(outputProcessing());
  display.suspend();
  EXPECT_TRUE(outputProcessing());  // the settings the game found, for the child
  // The key arrives ahead of the cursor report that resume() asks for; it must be kept for the
  // next wait, not lost or taken as part of the answer.
  terminalSends("k\x1b[7;12R");
  EXPECT_EQ(display.resume(), (CursorPos{7, 12}));
  EXPECT_FALSE(outputProcessing());
  EXPECT_NE(written().find("\x1b[6n"), std::string::npos);
  EXPECT_EQ(waitForKeys(), std::vector<Key>{Key::character('k')});
}

TEST_F(DisplayOnPty, TooSmallAWindowSaysTheSizesAndTheGameWaits) {
  terminalSends(kDeviceAttributes);
  const winsize small{20, 60, 0, 0};
  ioctl(master_, TIOCSWINSZ, &small);
  TerminalDisplay& display = start();
  Screen screen;
  screen.text = testing::titleScreen();
  display.present(screen);
  const std::string shown = shownOnSmallTerminal();
  EXPECT_NE(shown.find("60 x 20"), std::string::npos);
  EXPECT_NE(shown.find("80 x 24"), std::string::npos);
  EXPECT_EQ(display.clock().now(), display.clock().now()) << "the game's time stands still";

  resize(80, 25);
  std::vector<Key> keys;
  display.waitForInput(Wait::keyOr(display.clock().now()),
                       keys);  // the deadline has come: back at once
  EmulatedTerminal big(25, 80);
  big.feed(written());
  EXPECT_TRUE(testing::showsScreen(big, screen.text, RenderOptions{ColorDepth::Palette256}));
}

TEST_F(DisplayOnPty, TooSmallAWindowSaysSoInTheGamesLanguage) {
  terminalSends(kDeviceAttributes);
  const winsize small{20, 60, 0, 0};
  ioctl(master_, TIOCSWINSZ, &small);
  TerminalDisplay& display = start();
  display.setCatalog(findCatalog("en"));
  const Screen screen;
  display.present(screen);
  const std::string shown = shownOnSmallTerminal();
  // The Finnish text is the key to the catalogue. The part before %s, followed by the real size,
  // must appear in the window.
  const std::string english(translated(findCatalog("en"),
                                       "Ikkuna on liian pieni: %s. Jorkki tarvitsee vähintään "
                                       "80 x 24 merkkiä."));
  EXPECT_NE(shown.find(english.substr(0, english.find("%s")) + "60 x 20"), std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("liian"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("(The window is"), std::string::npos) << "the Finnish game's extra line";
}

TEST_F(DisplayOnPty, TheTerminalsWordOnDirectColourGoesBeforeColortermAndScreenHasNone) {
  struct Row {
    const char *colorterm, *sty, *answers;
    ColorDepth depth;
  };
  // In order: direct colour is kept, so true colour; it is turned into palette entry 16, so 256
  // colours despite COLORTERM; the request is refused, so COLORTERM decides; the last two have STY
  // set and stay at 256.
  const Row rows[] = {
      {"", "", "\x1bP1$r0;38:2::1:2:3m\x1b\\\x1b[?62;22c", ColorDepth::TrueColor},
      {"truecolor", "", "\x1bP1$r0;38;5;16m\x1b\\\x1b[?62;22c", ColorDepth::Palette256},
      {"truecolor", "", "\x1bP0$r\x1b\\\x1b[?62;22c", ColorDepth::TrueColor},
      {"truecolor", "1234.pts-0.host", "\x1b[?62;22c", ColorDepth::Palette256},
      {"truecolor", "1234.pts-0.host", "\x1bP1$r0;38:2::1:2:3m\x1b\\\x1b[?62;22c",
       ColorDepth::Palette256},  // passed on by screen from the terminal outside
  };
  for (const Row& r : rows) {
    setenv("COLORTERM", r.colorterm, 1);
    setenv("STY", r.sty, 1);
    setenv("TMUX", "tmux-socket,1,0", 1);  // a screen started inside tmux
    terminalSends(r.answers);
    // The pointer difference prints the index of the failing row.
    EXPECT_EQ(start().capabilities().depth, r.depth) << &r - rows;
    display_.reset();
  }
  // Inside screen, where the rows above gave 256 colours, an explicit setting still wins.
  setenv("STY", "1234.pts-0.host", 1);
  TerminalSettings settings;
  settings.depth = ColorDepth::TrueColor;
  terminalSends(kDeviceAttributes);
  EXPECT_EQ(start(settings).capabilities().depth, ColorDepth::TrueColor) << "JORKKI_COLORS";
}

TEST_F(DisplayOnPty, TheCursorTakesTheColourOfItsCellAndTheTerminalsOwnComesBack) {
  // The reply tells the cursor's colour; the last part of this test shows that without it the
  // display leaves the colour alone.
  terminalSends("\x1b]12;rgb:0000/0000/0000\x1b\\\x1b[?62;22c");
  TerminalDisplay& display = start();
  Screen screen;
  screen.text.fill(Cell{' ', 0x1E});  // yellow on blue
  screen.text.cursor = CursorPos{5, 3};
  screen.text.cursorVisible = true;
  display.present(screen);
  // Attribute 0x1E has foreground 14, whose palette colour is ff/ff/55. Reading the output here
  // also empties it for the "set once" check.
  EXPECT_NE(written().find("\x1b]12;rgb:ff/ff/55\x1b\\"), std::string::npos);
  display.present(screen);
  EXPECT_EQ(written().find("\x1b]12;"), std::string::npos) << "set once";

  display.suspend();  // the outside program gets the terminal's own cursor
  EXPECT_NE(written().find("\x1b]112\x1b\\"), std::string::npos);
  // The answer to the cursor question in resume(), queued beforehand.
  terminalSends("\x1b[1;1R");
  display.resume();
  display.present(screen);
  EXPECT_NE(written().find("\x1b]12;rgb:ff/ff/55"), std::string::npos) << "set again";
  display.finish();
  EXPECT_NE(written().find("\x1b]112\x1b\\"), std::string::npos);

  display_.reset();  // a terminal that does not tell its cursor's colour is not given one
  terminalSends(kDeviceAttributes);
  start().present(screen);
  display_->finish();
  const std::string out = written();
  EXPECT_EQ(out.find("\x1b]12;rgb"), std::string::npos);
  EXPECT_EQ(out.find("\x1b]112"), std::string::npos);
}

TEST_F(DisplayOnPty, CtrlCWhileTheWindowIsTooSmallQuitsAtOnce) {
  const auto breakStatus = [](const auto& action) {
    try {
      action();
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  };
  const winsize small{20, 60, 0, 0};
  ioctl(master_, TIOCSWINSZ, &small);
  terminalSends(kDeviceAttributes);
  TerminalDisplay& display = start();
  const Screen screen;
  display.present(screen);
  terminalSends("x\x03");  // typed keys wait; Ctrl+C does not end a timed wait, it ends all
  std::vector<Key> keys;
  EXPECT_EQ(breakStatus([&] {
              display.waitForInput(Wait::keyOr(display.clock().now() + 1'000'000), keys);
            }),
            TerminalDisplay::kBreakStatus);
  EXPECT_TRUE(keys.empty());

  display_.reset();  // an animation waits for a larger window, and Ctrl+C there ends the game
  terminalSends(kDeviceAttributes);
  start().present(screen);
  terminalSends("\x03");
  EXPECT_EQ(breakStatus([&] { display_->suspend(); }), TerminalDisplay::kBreakStatus);
  EXPECT_FALSE(outputProcessing()) << "not handed over";

  display_.reset();
  terminalSends(kDeviceAttributes);
  start().present(screen);
  resize(80, 24);  // large enough: the animation gets the terminal
  display_->suspend();
  EXPECT_TRUE(outputProcessing());
}

TEST_F(DisplayOnPty, TheAnswersOfMltermKonsoleAndXtermMakeTheirCapabilities) {
  struct Row {
    const char *name, *term, *answers;
    winsize size;
    int cellWidth, cellHeight;
    std::optional<int> cursorStyle;
    int displayMode;
    ColorDepth depth;
  };
  const Row rows[] = {
      {"mlterm",
       "xterm",
       "\x1b[6;19;10t\x1bP1$r0;38;5;16m\x1b\\\x1bP1$r2 q\x1b\\\x1b[?80;2$y"
       "\x1b[?63;1;2;3;4;6;7;15;18;22;29c",
       {25, 80, 800, 475},
       10,
       19,
       2,
       2,
       ColorDepth::Palette256},
      {"Konsole",
       "xterm-256color",
       "\x1b[6;17;8t\x1b[?62;1;4c",
       {25, 80, 646, 434},
       8,
       17,
       std::nullopt,
       0,
       ColorDepth::Palette256},
      // No cell size told: the size call's pixels, xterm's border of 2 pixels a side with them.
      {"xterm",
       "xterm",
       "\x1bP1$r0;38:2::1:2:3m\x1b\\\x1b]12;rgb:0000/0000/0000\x1b\\\x1bP1$r2 q\x1b\\"
       "\x1b[?80;2$y\x1b[?63;1;2;4;6;9;15;16;22;28c",
       {25, 80, 484, 329},
       6,
       13,
       2,
       2,
       ColorDepth::TrueColor},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    setenv("TERM", r.term, 1);
    ioctl(master_, TIOCSWINSZ, &r.size);
    terminalSends(r.answers);
    const TerminalCapabilities& caps = start().capabilities();
    EXPECT_TRUE(caps.sixel);
    EXPECT_EQ(caps.cellWidth, r.cellWidth);
    EXPECT_EQ(caps.cellHeight, r.cellHeight);
    EXPECT_EQ(caps.cursorStyle, r.cursorStyle);
    EXPECT_EQ(caps.sixelDisplayMode, r.displayMode);
    EXPECT_EQ(caps.depth, r.depth);
    EXPECT_TRUE(waitForKeys(display_->clock().now()).empty()) << "no answer is typed";
    display_.reset();
    written();
  }
}

/// The cursor style the bytes leave the terminal in: the last DECSCUSR's number, -1 if none.
int cursorStyleLeft(const std::string& bytes) {
  const std::size_t end = bytes.rfind(" q");
  if (end == std::string::npos) return -1;
  const std::size_t start = bytes.rfind("\x1b[", end);
  return std::stoi(bytes.substr(start + 2, end - start - 2));
}

TEST_F(DisplayOnPty, EveryWayOutPutsBackTheCursorStyleTheTerminalHad) {
  enum class Way { Normal, BreakWhileTooSmall, Terminate, HangUp };
  Screen typing;
  typing.text.cursor = CursorPos{3, 5};
  typing.text.cursorVisible = true;  // an underline while a line is typed
  // The farewell, the ending and Ctrl+C at a question all end the game through finish().
  const auto end = [&](Way way) {
    switch (way) {
      case Way::Normal:
        display_->finish();
        break;
      case Way::BreakWhileTooSmall:
        resize(60, 20);
        terminalSends("\x03");
        try {
          waitForKeys();
        } catch (const ProgramExit&) {
          display_.reset();
        }
        break;
      case Way::Terminate:
      case Way::HangUp:
        raise(way == Way::Terminate ? SIGTERM : SIGHUP);  // dies by it, the terminal restored
        break;
    }
  };
  for (const char* answer : {"\x1bP1$r2 q\x1b\\", "\x1bP0$r\x1b\\", ""}) {
    const int found = std::string_view(answer).starts_with("\x1bP1") ? 2 : 0;
    for (const Way way : {Way::Normal, Way::BreakWhileTooSmall, Way::Terminate, Way::HangUp}) {
      SCOPED_TRACE(std::to_string(found) + ", way " + std::to_string(static_cast<int>(way)));
      resize(80, 25);
      terminalSends(std::string(answer) + "\x1b[?62;22c");
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        start().present(typing);
        end(way);
        display_.reset();
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      const std::string out = written();
      ASSERT_NE(out.find("\x1b[3 q"), std::string::npos) << "the underline was shown";
      EXPECT_EQ(cursorStyleLeft(out), found);
    }
  }
}

TEST_F(DisplayOnPty, MutedTheGameRingsNoBell) {
  TerminalSettings muted;
  muted.mute = true;
  terminalSends(kDeviceAttributes);
  start(muted);
  written();
  terminalSends("\xe2\x82\xacx");  // a character the PC lacks: the editor's refusal
  EXPECT_EQ(waitForKeys(), std::vector<Key>{Key::character('x')});
  display_->beep();  // the line editor's beep: Up at a question, a full line
  EXPECT_EQ(written().find('\a'), std::string::npos);
}

TEST_F(DisplayOnPty, ACharacterThePcLacksBeepsAndTheRestIsTyped) {
  terminalSends(kDeviceAttributes);
  start();
  // Clears the start-up output, so that the last check can demand exactly one bell and nothing
  // else.
  written();
  terminalSends("\xe2\x82\xacx");  // € x
  EXPECT_EQ(waitForKeys(), std::vector<Key>{Key::character('x')});
  EXPECT_EQ(written(), "\a");
}

TEST_F(DisplayOnPty, TheSpeakerIsWokenToLetItsDeviceGoWhileTheGameWaits) {
  struct FakeOutput final : ToneOutput {
    void play(int, Micros) override {}
    std::optional<Micros> releaseAt() const override { return due; }
    void release() override {
      due.reset();
      ++releases;
    }
    std::optional<Micros> due = MonotonicClock().now();
    int releases = 0;
  } output;
  terminalSends(kDeviceAttributes);
  TerminalDisplay& display = start();
  display.setToneOutput(&output);
  std::vector<Key> keys;
  display.waitForInput(Wait::keyOr(display.clock().now() + 20'000), keys);
  EXPECT_EQ(output.releases, 1);
  EXPECT_TRUE(keys.empty());
}

TEST_F(DisplayOnPty, AHangUpEndsTheGame) {
  terminalSends(kDeviceAttributes);
  start();
  // With the master closed, the slave sees a hang-up, which must end even a wait without a
  // deadline.
  close(master_);
  // pty_ shares this variable and must not keep the number of a closed descriptor.
  master_ = -1;
  try {
    waitForKeys();
    // Reached only if the wait returns instead of throwing.
    ADD_FAILURE() << "no end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, TerminalDisplay::kTerminalGone);
  }
}

}  // namespace
}  // namespace jorkki
