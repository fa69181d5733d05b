// A page for the web front end in the tests: the keys of a road, one at each wait as the
// headless display gives them, a virtual clock that jumps when a wait is let run out, and a
// record of everything handed to the page.
#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/winning_road.h"
#include "frontends/web/web_game.h"
#include "frontends/web/web_host.h"

namespace jorkki::testing {

/// Thrown when the game waits for a key and the road has none next.
struct RoadEnded {};

class FakeHost final : public WebHost {
 public:
  explicit FakeHost(const Road& road = {}) : steps(road.steps.begin(), road.steps.end()) {}

  double nowMs() override { return static_cast<double>(now) / 1000.0; }
  void wait(std::optional<double> ms) override {
    ++waits;
    waitLimits.push_back(ms);
    // A wait for a key comes only when the road has no key next (takeKeys gave it otherwise).
    if (!ms) throw RoadEnded{};
    now += static_cast<Micros>(*ms * 1000.0 + 0.5);
    // With the road at its end only blinking would go on: no pause of the game is that long.
    if (steps.empty() && now - lastEntryAt > kLongestPause) throw RoadEnded{};
  }
  void takeKeys(std::vector<Key>& keys) override {
    if (!steps.empty() && !steps.front().timePasses) {
      keys.push_back(steps.front().key);
      steps.pop_front();
    }
  }
  void present(const std::uint8_t* rgba, int width, int height,
               const std::vector<PixelRect>& changed) override {
    ++presents;
    changedAreas.push_back(changed);
    lastPicture.assign(rgba, rgba + static_cast<std::ptrdiff_t>(width) * height * 4);
    lastWidth = width;
    lastHeight = height;
  }
  void tone(int frequencyHz, double durationMs) override {
    tones.push_back({frequencyHz, durationMs});
  }
  void silence() override { ++silences; }
  void text(const std::vector<std::string>& lines, std::string_view part) override {
    told.insert(told.end(), lines.begin(), lines.end());
    parts.emplace_back(part);
    if (onText) onText(lines, part);
  }
  void waiting(std::string_view what) override { told.push_back("<" + std::string(what) + ">"); }
  void journal(const std::string& entry) override {
    entries.push_back(entry);
    lastEntryAt = now;
    // A wait that ran out used up the road's step that let its time pass.
    if (entry.find(':') == std::string::npos && !steps.empty() && steps.front().timePasses) {
      steps.pop_front();
    }
  }
  void journalRejected(const std::string& reason) override { rejections.push_back(reason); }
  void ended(int status) override { endStatus = status; }

  static constexpr Micros kLongestPause = 60'000'000;

  std::deque<RoadStep> steps;
  Micros now = 1'000'000;
  Micros lastEntryAt = now;
  int waits = 0;
  std::vector<std::optional<double>> waitLimits;  // what each wait was given, in ms
  int presents = 0;
  std::vector<std::vector<PixelRect>> changedAreas;  // what each picture said had changed
  std::vector<std::uint8_t> lastPicture;
  int lastWidth = 0, lastHeight = 0;
  struct Tone {
    int frequencyHz;
    double durationMs;
  };
  std::vector<Tone> tones;
  int silences = 0;
  std::vector<std::string> told;   // the lines told, and "<name>" where a wait said its name
  std::vector<std::string> parts;  // how each text handed over stood to the screen
  std::function<void(const std::vector<std::string>&, std::string_view)> onText;  // a test's look
  std::vector<std::string> entries;
  std::vector<std::string> rejections;
  std::optional<int> endStatus;
};

/// The game's animations from data/, as the build packs them; `storage` keeps their bytes.
inline std::vector<anim::EmbeddedFile> animationsFromData(std::vector<std::string>& storage) {
  storage.clear();
  for (const char* name : {"anima1.anm", "anima2.anm", "ANIMA3.ANM"}) {
    std::ifstream in(std::string(JORKKI_DATA_SOURCE_DIR) + "/" + name, std::ios::binary);
    storage.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return {{"anima1.anm", storage[0]}, {"anima2.anm", storage[1]}, {"ANIMA3.ANM", storage[2]}};
}

/// What a page was told and PLAY said in a game that goes past the intro and says goodbye at
/// the main menu.
struct IntroAndGoodbye {
  std::vector<std::string> told;   // the lines told, and "<name>" where a wait said its name
  std::vector<std::string> parts;  // how each text handed over stood to the screen
  std::function<void(const std::vector<std::string>&, std::string_view)> onText;  // a test's look
  std::vector<std::string> said;
};

inline IntroAndGoodbye playIntroAndGoodbye(BrowserGame game) {
  Road road;
  road.modifier().answer("3");
  FakeHost page(road);
  IntroAndGoodbye out;
  game.say = [&out](const std::string& line) { out.said.push_back(line); };
  try {
    playInBrowser(page, std::move(game));
  } catch (const RoadEnded&) {
  }
  out.told = page.told;
  return out;
}

}  // namespace jorkki::testing
