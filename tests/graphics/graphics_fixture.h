// A console on the headless display, for the graphics tests.
#pragma once

#include <gtest/gtest.h>

#include "console/console.h"
#include "frontends/headless/headless_display.h"

namespace jorkki::testing {

struct GraphicsConsole {
  HeadlessDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console{display, random, runner};

  const Framebuffer& pixels() const { return console.screen().pixels; }
  int pixel(int x, int y) const { return pixels().at(x, y); }

  /// Runs `action`, which must stop the program with "Illegal function call".
  template <typename Action>
  ::testing::AssertionResult stopsWithIllegalFunctionCall(Action action) {
    display.press(KeyCode::Enter);  // for "Hit any key"
    try {
      action(console);
    } catch (const ProgramExit& exit) {
      const TextScreen& text = console.screen().text;
      for (int row = 1; row <= text.rows(); ++row) {
        if (rowText(text, row).starts_with("Illegal function call")) {
          return ::testing::AssertionSuccess();
        }
      }
      return ::testing::AssertionFailure()
             << "stopped (status " << exit.status << ") without the message";
    }
    return ::testing::AssertionFailure() << "did not stop";
  }
};

}  // namespace jorkki::testing
