// The game line by line, for a screen reader, a plain pipe or a script: no cursor addressing,
// no colours, no pictures. Whenever the game waits, what the screen says that was not told
// yet is printed (see Transcript); a question's prompt comes last, on its own line, and
// one line read from the input is typed in as the answer; a wait for a key asks for Enter.
// Timed pauses read nothing: they pass in real time in play and on the virtual clock in tests.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/catalog.h"
#include "console/display.h"
#include "console/external.h"
#include "frontends/transcript/transcript.h"

namespace jorkki {

class TypedBreak;

struct PlainOptions {
  /// Timed pauses really pass (in play); otherwise they jump a virtual clock (in tests).
  bool realTime = true;
  /// Prints each line read behind its prompt: the input is not a terminal that echoes it, and
  /// a transcript should show what was answered.
  bool echoAnswers = false;
  /// Ctrl+C typed at the terminal the input comes from; none when it is not a terminal.
  TypedBreak* typedBreak = nullptr;
};

class PlainDisplay final : public Display {
 public:
  /// The status the program ends with when the input ends while the game waits for it, or
  /// when the output cannot be written.
  static constexpr int kInputEnded = 1;
  static constexpr int kOutputFailed = 1;

  PlainDisplay(std::istream& in, std::ostream& out, PlainOptions options);
  const Catalog* catalog() const { return catalog_; }

  const Clock& clock() const override;
  void present(const Screen& screen) override;
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override;
  void beep() override {}
  void suspend() override { tell(false); }
  std::optional<CursorPos> resume() override { return std::nullopt; }
  void setCatalog(const Catalog* catalog) override;

  /// A line of the front end's own, in brackets, after what the screen has shown so far.
  void announce(std::string_view line);
  /// The end of the program: what the last screen said that was not told yet. Nothing after
  /// the input ended or a write failed: the output stays as it was.
  void finish();

  bool inputEnded() const { return inputEnded_; }
  /// The error number of the write that failed, if one did.
  std::optional<int> writeError() const { return writeError_; }

 private:
  void tell(bool asking);
  void letTimePass(Micros deadline, std::vector<Key>& keys);
  void write(std::string_view text);
  enum class Read { Line, Ended, Break };
  Read readLine(std::string& line);

  std::istream& in_;
  std::ostream& out_;
  PlainOptions options_;
  const Catalog* catalog_ = nullptr;
  MonotonicClock realClock_;
  VirtualClock virtualClock_;
  Screen latest_;
  Transcript transcript_;
  bool inputEnded_ = false;
  std::optional<int> writeError_;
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

}  // namespace jorkki
