// A saved game as the page may hand it over (its entries one a line, any bytes in them), read
// by the journal's reader and played back by the journal's layer over the web display under
// the console's own waits, questions and outside programs, in an order the first byte chooses.
// Either it is refused (JournalRejected) or it plays back to its end and the game goes live;
// nothing may crash or hang, the game's clock never goes back nor past the latest time an entry
// may hold, and every entry read writes back as one that reads the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "frontends/web/web_display.h"
#include "frontends/web/web_host.h"
#include "journal/journal.h"
#include "journal/journaling_display.h"

namespace {

using namespace jorkki;

/// Thrown where the game would wait live: the journal has been played back.
struct WentLive {};

class SilentPage final : public WebHost {
 public:
  double nowMs() override { return now_ += 17.0; }
  void wait(std::optional<double>) override { throw WentLive{}; }
  void takeKeys(std::vector<Key>&) override {}
  void present(const std::uint8_t*, int, int, const std::vector<PixelRect>&) override {}
  void tone(int, double) override {}
  void silence() override {}
  void text(const std::vector<std::string>&, std::string_view) override {}
  void waiting(std::string_view) override {}
  void journal(const std::string&) override {}
  void journalRejected(const std::string&) override {}
  void ended(int) override {}

 private:
  double now_ = 0;
};

class FixedRandom final : public RandomSource {
 public:
  void seedFromTimeOfDay() override {}
  double nextUnit() override { return 0.5; }
};

/// An outside program, as the browser game runs one: skipped while the journal plays back.
class SkippedProgram final : public CommandRunner {
 public:
  explicit SkippedProgram(JournalingDisplay& display) : display_(display) {}
  LaunchResult run(const std::string&) override {
    if (!display_.replaying()) throw WentLive{};
    display_.skipOutsideProgram();
    return LaunchResult::Ran;
  }

 private:
  JournalingDisplay& display_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t order = data[0];
  const std::vector<std::string> lines =
      linesOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (const std::string& line : lines) {
    if (const std::optional<JournalEntry> entry = decodeEntry(line)) {
      if (decodeEntry(encodeEntry(*entry)) != entry) __builtin_trap();
      if (entry->time < 0 || entry->time > kLatestTime) __builtin_trap();
    }
  }

  SilentPage page;
  try {
    WebDisplay shown(page);
    JournalingDisplay display(shown, JournalReplay(lines), nullptr);
    FixedRandom random;
    SkippedProgram program(display);
    Console console(display, random, program);
    // Each step takes at least one entry or goes live, so this many steps are always enough.
    for (std::size_t step = 0; step <= lines.size(); ++step) {
      const Micros before = display.clock().now();
      switch ((order >> (2 * (step % 4))) & 3) {
        case 0:
          console.waitKeyOrSeconds(static_cast<int>(step % 4));
          break;
        case 1:
          console.inputLine("? ");
          break;
        case 2:
          console.runExternal("PLAY anima1.anm");
          break;
        default:
          console.sleepFor(60'000);
          console.playTone(880, 3.0f);
          break;
      }
      const Micros after = display.clock().now();
      if (after < before || after > kLatestTime) __builtin_trap();
    }
  } catch (const JournalRejected&) {
  } catch (const WentLive&) {
  } catch (const ProgramExit&) {  // a Break typed at a question, or a console error
  }
  return 0;
}
