// A console on the headless display, for the console's own tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "frontends/headless/headless_display.h"

namespace jorkki::testing {

class ConsoleTest : public ::testing::Test {
 protected:
  HeadlessDisplay display;
  ScriptedRandom random;
  RecordingCommandRunner runner;
  Console console{display, random, runner};

  const TextScreen& text() const { return console.screen().text; }
  std::string row(int r) const { return rowText(text(), r); }
  CursorPos cursor() const { return text().cursor; }
  /// Row `r` with its trailing blanks removed.
  std::string trimmedRow(int r) const {
    std::string s = row(r);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
};

}  // namespace jorkki::testing
