// The game line by line, for a screen reader, a plain pipe or a script: no cursor addressing,
// no colours, no pictures. Whenever the game waits, the rows that changed since the last wait
// are printed in order as text; a question's prompt comes last, on its own line, and one line
// read from the input is typed in as the answer; a wait for a key asks for Enter. Timed pauses
// read nothing: they pass in real time in play and on the virtual clock in tests.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/catalog.h"
#include "console/display.h"
#include "console/external.h"

namespace jorkki {

struct PlainOptions {
  /// Timed pauses really pass (in play); otherwise they jump a virtual clock (in tests).
  bool realTime = true;
  /// Prints each line read behind its prompt: the input is not a terminal that echoes it, and
  /// a transcript should show what was answered.
  bool echoAnswers = false;
  /// The language of the front end's own words (nullptr: Finnish), the game's language.
  const Catalog* catalog = nullptr;
};

class PlainDisplay final : public Display {
 public:
  /// The status the program ends with when the input ends while the game waits for it.
  static constexpr int kInputEnded = 1;

  PlainDisplay(std::istream& in, std::ostream& out, PlainOptions options);
  const Catalog* catalog() const { return options_.catalog; }

  const Clock& clock() const override;
  void present(const Screen& screen) override;
  void waitForInput(std::optional<Micros> deadline, std::vector<Key>& keys) override;
  void beep() override {}
  void suspend() override { printChanges(false); }
  std::optional<CursorPos> resume() override { return std::nullopt; }

  /// A line of the front end's own ("[Animaatio: alku]"), after what the screen has shown so far.
  void announce(std::string_view line);
  /// The end of the program: what the last screen changed.
  void finish() { printChanges(false); }

 private:
  void printChanges(bool holdPromptRow);
  void followScroll(const std::vector<std::string>& rows);
  std::string readLine();

  std::istream& in_;
  std::ostream& out_;
  PlainOptions options_;
  MonotonicClock realClock_;
  VirtualClock virtualClock_;
  Screen latest_;
  std::vector<std::string> shown_;  // each row as last printed (or answered into)
  int shownMode_ = 0;
  bool pictureAnnounced_ = false;  // the picture of the mode shown, named once
};

/// Outside programs under the plain front end: the animations are told by their name instead
/// of played, for there is no screen to play them on.
class AnnouncingCommandRunner final : public CommandRunner {
 public:
  explicit AnnouncingCommandRunner(PlainDisplay& display) : display_(display) {}
  LaunchResult run(const std::string& commandLine) override;

 private:
  PlainDisplay& display_;
};

/// What the plain front end says for an outside program's command line ("PLAY anima2.anm").
std::string announcementFor(std::string_view commandLine, const Catalog* catalog = nullptr);

}  // namespace jorkki
