// The random player's long run: plays the game headless for as many waits as asked, printing
// how far it has come and how much memory the process holds, and ends with the scenes it never
// reached and every fault it saw. Exit status 1 when there was a fault or an unreached scene.
//
//   random_play [WAITS] [SEED] [LANG]      (default: 5,000,000 waits, seed 1, Finnish)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frontends/headless/random_player.h"

namespace {

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

}  // namespace

int main(int argc, char** argv) {
  const long waits = argc > 1 ? std::atol(argv[1]) : 5'000'000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : 1);
  const std::string language = argc > 3 ? argv[3] : std::string(jorkki::kFinnish);
  if (waits <= 0 || !jorkki::isKnownLanguage(language)) {
    std::fprintf(stderr, "usage: random_play [WAITS] [SEED] [LANG]\n");
    return 2;
  }
  jorkki::RandomPlayer player(seed, jorkki::findCatalog(language));
  jorkki::RandomPlayReport total;
  const long step = std::max(1L, waits / 10);
  for (long done = 0; done < waits; done += step) {
    const jorkki::RandomPlayReport part = player.play(std::min(step, waits - done));
    total.waits += part.waits;
    total.programs += part.programs;
    total.endings += part.endings;
    total.reached.insert(part.reached.begin(), part.reached.end());
    total.faults.insert(total.faults.end(), part.faults.begin(), part.faults.end());
    total.stackSpan = std::max(total.stackSpan, part.stackSpan);
    std::printf(
        "%ld waits, %ld programs (%ld ended by themselves), %zu of %d scenes, "
        "%zu faults, stack span %zu bytes, resident %ld KiB\n",
        total.waits, total.programs, total.endings, total.reached.size(), jorkki::kSceneCount,
        total.faults.size(), total.stackSpan, residentKiB());
    std::fflush(stdout);
  }
  for (const std::string& fault : total.faults) std::printf("FAULT: %s\n", fault.c_str());
  for (jorkki::Scene s : total.unreached()) {
    std::printf("never reached: %s\n", std::string(jorkki::sceneName(s)).c_str());
  }
  return total.faults.empty() && total.unreached().empty() ? 0 : 1;
}
