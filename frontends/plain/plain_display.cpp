#include "frontends/plain/plain_display.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

#include "console/cp437.h"
#include "frontends/plain/typed_break.h"

namespace jorkki {

namespace {

/// The keys that type `utf8` into the PC's line editor, as CP437 codes.
std::string typedCodes(std::string_view utf8) {
  std::string cp437;
  std::size_t used = 0;
  while (!utf8.empty()) {
    const std::optional<char32_t> ch = decodeUtf8(utf8, used);
    if (!ch) break;  // a character cut off at the end of the line
    utf8.remove_prefix(used);
    if (*ch < 32) continue;  // no control character is ever part of an answer
    if (const auto code = unicodeToCp437(*ch); code && *code >= 32) {
      cp437 += static_cast<char>(*code);
    }
  }
  return cp437;
}

}  // namespace

PlainDisplay::PlainDisplay(std::istream& in, std::ostream& out, PlainOptions options)
    : in_(in), out_(out), options_(options) {}

void PlainDisplay::setCatalog(const Catalog* catalog) {
  catalog_ = catalog;
  transcript_.setCatalog(catalog);
}

const Clock& PlainDisplay::clock() const {
  if (options_.realTime) return realClock_;
  return virtualClock_;
}

void PlainDisplay::present(const Screen& screen) { latest_ = screen; }

void PlainDisplay::write(std::string_view text) {
  if (writeError_) throw ProgramExit{kOutputFailed};
  errno = 0;
  out_ << text;
  out_.flush();
  if (!out_) {
    writeError_ = errno != 0 ? errno : EIO;
    throw ProgramExit{kOutputFailed};
  }
}

void PlainDisplay::tell(bool asking) { write(transcript_.tell(latest_, asking).text); }

PlainDisplay::Read PlainDisplay::readLine(std::string& line) {
  if (options_.typedBreak && options_.typedBreak->waitForLine()) return Read::Break;
  if (!std::getline(in_, line)) {
    inputEnded_ = true;
    return Read::Ended;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();  // a script written on DOS
  return Read::Line;
}

void PlainDisplay::letTimePass(Micros deadline, std::vector<Key>& keys) {
  tell(false);
  if (!options_.realTime) {
    virtualClock_.advanceTo(deadline);
  } else if (const Micros left = deadline - realClock_.now(); left > 0) {
    if (!options_.typedBreak) {
      std::this_thread::sleep_for(std::chrono::microseconds(left));
    } else if (options_.typedBreak->sleep(left)) {
      keys.push_back(Key::of(KeyCode::Break));
    }
  }
}

void PlainDisplay::waitForInput(const Wait& wait, std::vector<Key>& keys) {
  // A screen shown for a while is read out and its time passes: no line is read for it.
  if (wait.kind == WaitKind::KeyOrTime || wait.kind == WaitKind::Time) {
    letTimePass(wait.deadline.value_or(clock().now()), keys);
    return;
  }
  const bool asking = wait.kind == WaitKind::Line;
  if (asking) {
    tell(true);
  } else {
    announce(translated(catalog_, kAskForEnter));
  }
  std::string line;
  const Read read = readLine(line);
  if (read == Read::Ended) {
    // The prompt's line is ended, and nothing more: the program stops where the input did.
    if (asking) write("\n");
    throw ProgramExit{kInputEnded};
  }
  if (read == Read::Break) {
    keys.push_back(Key::of(KeyCode::Break));
    return;
  }
  if (!asking) {
    keys.push_back(Key::of(KeyCode::ModifierOnly));  // ends the wait, types nothing
    return;
  }
  if (options_.echoAnswers) write(line + "\n");
  const std::string typed = typedCodes(line);
  transcript_.answered();
  for (const char code : typed) keys.push_back(Key::character(static_cast<std::uint8_t>(code)));
  keys.push_back(Key::of(KeyCode::Enter));
}

void PlainDisplay::announce(std::string_view line) {
  // One write with what the screen says before it: a screen reader speaks each write that
  // reaches the terminal as it comes, and drops some that come close behind one another.
  write(transcript_.tell(latest_, false).text.append(line).append("\n"));
}

void PlainDisplay::finish() {
  if (!inputEnded_ && !writeError_) tell(false);
}

LaunchResult AnnouncingCommandRunner::run(const std::string& commandLine) {
  display_.announce(announcementFor(commandLine, display_.catalog()));
  return LaunchResult::Ran;
}

}  // namespace jorkki
