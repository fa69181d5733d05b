#include "frontends/headless/headless_display.h"

#include <algorithm>
#include <cstdio>

#include "console/cp437.h"

namespace jorkki {

HeadlessDisplay& HeadlessDisplay::press(Key key) {
  script_.push_back(Step{Step::Kind::Key, key});
  return *this;
}

HeadlessDisplay& HeadlessDisplay::type(std::string_view utf8) {
  for (char c : utf8ToCp437(utf8)) press(Key::character(static_cast<std::uint8_t>(c)));
  return *this;
}

HeadlessDisplay& HeadlessDisplay::answer(std::string_view utf8) { return type(utf8).enter(); }

HeadlessDisplay& HeadlessDisplay::letTimePass() {
  script_.push_back(Step{Step::Kind::TimePasses, {}});
  return *this;
}

HeadlessDisplay& HeadlessDisplay::stop() {
  script_.push_back(Step{Step::Kind::Stop, {}});
  return *this;
}

void HeadlessDisplay::present(const Screen& screen) {
  last_ = screen;
  ++presents;
}

void HeadlessDisplay::waitForInput(const Wait& wait, std::vector<Key>& keys) {
  const std::optional<Micros>& deadline = wait.deadline;
  waits.push_back(wait);
  if (script_.empty() && responder_) responder_(*this, wait);
  if (script_.empty()) {
    // A pause no key may end (a tone, a sleep) runs out by itself.
    if (deadline) {
      clock_.advanceTo(*deadline);
      return;
    }
    throw ScriptFinished{};
  }
  const Step step = script_.front();
  if (step.kind == Step::Kind::Stop) {
    script_.clear();
    throw ScriptFinished{};
  }
  if (step.kind == Step::Kind::TimePasses) {
    if (!deadline) throw ScriptMismatch("the script lets time pass, but the game waits for a key");
    script_.pop_front();
    clock_.advanceTo(*deadline);
    return;
  }
  script_.pop_front();
  keys.push_back(step.key);
}

void HeadlessDisplay::sound(int frequencyHz, Micros duration) {
  const Micros start = std::max(clock_.now(), toneEnd_);
  tones.push_back(Tone{start, frequencyHz, duration});
  toneEnd_ = later(start, duration);
}

std::string rowText(const TextScreen& screen, int row) {
  std::string cp437;
  for (int col = 1; col <= TextScreen::kColumns; ++col) {
    cp437 += static_cast<char>(screen.at(row, col).ch);
  }
  return cp437ToUtf8(cp437);
}

std::string dumpText(const TextScreen& screen) {
  std::string out;
  for (int row = 1; row <= screen.rows(); ++row) out += rowText(screen, row) + '\n';
  return out;
}

std::string dumpColors(const TextScreen& screen) {
  std::string out;
  // Two digits and the terminating null.
  char hex[3];
  for (int row = 1; row <= screen.rows(); ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      std::snprintf(hex, sizeof hex, "%02x", screen.at(row, col).attr);
      out += hex;
    }
    out += '\n';
  }
  return out;
}

}  // namespace jorkki
