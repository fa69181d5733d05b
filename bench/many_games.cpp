// Many games served at once, as an SSH host serves them: the real jorkki, GAMES of it, each on a
// pseudo-terminal of its own with a journal folder of its own, and a PLAY that returns at once.
//   many_games JORKKI_BINARY [GAMES] [SECONDS]      (default: 1,000 games, 60 s)
// First every game is brought to a question (the beach's) and left there for 10 s: the CPU all
// of them use and the memory each holds. Then each is played at a person's pace for SECONDS: a
// key every 0.6 to 2.4 s, chosen at random (a choice's digit 1 to 6, then Enter; now and then a
// space, which ends a message screen), a game that ends started again; measured are the time
// from each key to the first byte the game writes for it, the CPU, and the memory again. A key
// that brings nothing within a second (one typed during a timed pause, which no key ends) is
// counted apart and not in the times. CPU: the games' own while idle and while played, and at
// the end that of every game with the shells its animations ran in.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Game {
  pid_t pid = -1;
  int master = -1;
  std::string recent;                       // the last bytes it wrote, to find a text in
  Clock::time_point nextKey;                // when the player presses the next key
  std::string pending;                      // what the player types next (Enter after a digit)
  std::optional<Clock::time_point> sentAt;  // a key waiting for its screen
  int starts = 0;
};

struct Run {
  std::string program;
  fs::path folder;
  std::vector<Game> games;
  int epoll = -1;
  std::mt19937 random{20270103};
  std::vector<double> latenciesMs;
  long keys = 0, unanswered = 0, restarts = 0;
};

void start(Run& run, std::size_t i) {
  Game& game = run.games[i];
  winsize size{25, 80, 0, 0};
  const std::string state = (run.folder / "players" / std::to_string(i)).string();
  game.pid = forkpty(&game.master, nullptr, nullptr, &size);
  if (game.pid == 0) {
    setenv("LANG", "C.UTF-8", 1);
    setenv("TERM", "xterm-256color", 1);
    setenv("JORKKI_QUERY", "0", 1);
    setenv("JORKKI_MUTE", "1", 1);
    setenv("JORKKI_STATE_DIR", state.c_str(), 1);
    execl(run.program.c_str(), run.program.c_str(), "--new", nullptr);
    _exit(127);
  }
  fcntl(game.master, F_SETFL, O_NONBLOCK);
  epoll_event event{EPOLLIN, {.u64 = i}};
  epoll_ctl(run.epoll, EPOLL_CTL_ADD, game.master, &event);
  game.recent.clear();
  game.sentAt.reset();
  game.pending.clear();
  ++game.starts;
}

/// A game that ended (the farewell, the ending) is started again, as a player would.
void restart(Run& run, std::size_t i) {
  Game& game = run.games[i];
  epoll_ctl(run.epoll, EPOLL_CTL_DEL, game.master, nullptr);
  close(game.master);
  waitpid(game.pid, nullptr, 0);
  ++run.restarts;
  start(run, i);
}

/// Reads what is ready, for up to `ms`; a key's first answer ends its wait.
void pump(Run& run, int ms) {
  std::vector<epoll_event> events(256);
  const int n = epoll_wait(run.epoll, events.data(), static_cast<int>(events.size()), ms);
  const Clock::time_point now = Clock::now();
  for (int e = 0; e < n; ++e) {
    const std::size_t i = events[static_cast<std::size_t>(e)].data.u64;
    Game& game = run.games[i];
    char buf[65536];
    const ssize_t got = read(game.master, buf, sizeof buf);
    if (got <= 0) {
      restart(run, i);
      continue;
    }
    if (game.sentAt) {
      run.latenciesMs.push_back(
          std::chrono::duration<double, std::milli>(now - *game.sentAt).count());
      game.sentAt.reset();
    }
    game.recent.append(buf, static_cast<std::size_t>(got));
    if (game.recent.size() > 8192) game.recent.erase(0, game.recent.size() - 8192);
  }
}

bool allShow(const Run& run, const std::string& text) {
  return std::all_of(run.games.begin(), run.games.end(),
                     [&](const Game& g) { return g.recent.find(text) != std::string::npos; });
}

void waitForAll(Run& run, const std::string& text, int seconds) {
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (!allShow(run, text) && Clock::now() < end) pump(run, 50);
  if (!allShow(run, text))
    std::fprintf(stderr, "many_games: not every game showed %s\n", text.c_str());
}

/// The CPU time a process has used, to the nanosecond (the scheduler's own count): a game uses
/// so little a key that the clock ticks of /proc/PID/stat would round it all to nothing.
double cpuSeconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = 0;
  schedstat >> ns;
  return ns / 1e9;
}

double allCpu(const Run& run) {
  double sum = 0;
  for (const Game& g : run.games) sum += cpuSeconds(g.pid);
  return sum;
}

struct Memory {
  double privateKiB = 0, pssKiB = 0;
};

Memory memoryOf(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  Memory m;
  for (std::string line; std::getline(rollup, line);) {
    std::istringstream fields(line);
    std::string key;
    double kib = 0;
    fields >> key >> kib;
    if (key == "Private_Clean:" || key == "Private_Dirty:") m.privateKiB += kib;
    if (key == "Pss:") m.pssKiB += kib;
  }
  return m;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void reportMemory(const Run& run, const char* when) {
  std::vector<double> priv, pss;
  for (const Game& g : run.games) {
    const Memory m = memoryOf(g.pid);
    priv.push_back(m.privateKiB);
    pss.push_back(m.pssKiB);
  }
  double pssAll = 0;
  for (double p : pss) pssAll += p;
  std::printf(
      "%s: private memory a game %.0f KiB (median; largest %.0f), PSS a game %.0f KiB,"
      " PSS of all %.1f MiB\n",
      when, median(priv), *std::max_element(priv.begin(), priv.end()), median(pss), pssAll / 1024);
}

/// The player's next key: a choice's digit (Enter follows it), or a space.
void pressNext(Run& run, Game& game, Clock::time_point now) {
  std::string key;
  if (!game.pending.empty()) {
    key = game.pending;
    game.pending.clear();
  } else if (std::uniform_int_distribution<int>(0, 9)(run.random) == 0) {
    key = " ";
  } else {
    key = std::string(
        1, static_cast<char>('1' + std::uniform_int_distribution<int>(0, 5)(run.random)));
    game.pending = "\r";
  }
  if (game.sentAt) ++run.unanswered;  // the key before brought nothing
  [[maybe_unused]] const ssize_t w = write(game.master, key.data(), key.size());
  game.sentAt = now;
  ++run.keys;
  const double pause = game.pending.empty()
                           ? std::uniform_real_distribution<double>(0.6, 2.4)(run.random)
                           : std::uniform_real_distribution<double>(0.2, 0.6)(run.random);
  game.nextKey =
      now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pause));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: many_games JORKKI_BINARY [GAMES] [SECONDS]\n");
    return 2;
  }
  const std::size_t count = argc > 2 ? std::stoul(argv[2]) : 1000;
  const int seconds = argc > 3 ? std::stoi(argv[3]) : 60;
  signal(SIGPIPE, SIG_IGN);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, count * 2 + 64);
  setrlimit(RLIMIT_NOFILE, &files);

  Run run;
  std::string pattern = (fs::temp_directory_path() / "jorkki-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  run.folder = pattern;
  run.program = (run.folder / "jorkki").string();
  fs::copy_file(argv[1], run.program);
  std::ofstream(run.folder / "PLAY") << "#!/bin/sh\nexit 0\n";
  fs::permissions(run.folder / "PLAY", fs::perms::owner_all);
  run.epoll = epoll_create1(0);
  run.games.resize(count);

  for (std::size_t i = 0; i < count; ++i) {
    start(run, i);
    pump(run, 0);
  }
  waitForAll(run, "Pajupillipaja", 60);
  for (Game& g : run.games) [[maybe_unused]] auto w = write(g.master, "1\r", 2);
  waitForAll(run, "UIMARANNALLA", 60);
  run.latenciesMs.clear();

  const double idleStart = allCpu(run);
  const auto idleEnd = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < idleEnd) pump(run, 100);
  std::printf("%zu games idle at a question for 10 s: CPU %.3f s in all\n", count,
              allCpu(run) - idleStart);
  reportMemory(run, "idle");

  const Clock::time_point begin = Clock::now();
  for (Game& g : run.games) {
    g.nextKey =
        begin + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 2000)(run.random));
  }
  // The CPU of a game that ended is not counted: its process is gone (few end in a minute).
  const double cpuBefore = allCpu(run);
  const auto end = begin + std::chrono::seconds(seconds);
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    for (Game& g : run.games) {
      if (g.sentAt && now - *g.sentAt > std::chrono::seconds(1)) {
        ++run.unanswered;
        g.sentAt.reset();
      }
      if (now >= g.nextKey) pressNext(run, g, now);
    }
    pump(run, 5);
  }
  const double cpu = allCpu(run) - cpuBefore;
  std::vector<double>& times = run.latenciesMs;
  std::sort(times.begin(), times.end());
  const double p99 = times.empty() ? 0 : times[times.size() * 99 / 100];
  std::printf(
      "%zu games played for %d s: %ld keys, %zu answered (median %.2f ms, 99th percentile"
      " %.2f ms), %ld brought nothing within 1 s, %ld games ended and began again; CPU"
      " %.2f s in all (%.1f ms a key)\n",
      count, seconds, run.keys, times.size(), median(times), p99, run.unanswered, run.restarts, cpu,
      run.keys ? cpu * 1000 / static_cast<double>(run.keys) : 0.0);
  reportMemory(run, "played");
  // Each game's journal, appended and flushed to the disk at every key.
  std::size_t journals = 0, journalBytes = 0;
  for (const auto& item : fs::recursive_directory_iterator(run.folder / "players")) {
    if (item.path().filename() == "game.journal") {
      ++journals;
      journalBytes += fs::file_size(item.path());
    }
  }
  std::printf(
      "journals kept at the end: %zu, %.1f KiB a journal on average\n", journals,
      journals ? static_cast<double>(journalBytes) / 1024.0 / static_cast<double>(journals) : 0.0);

  for (Game& g : run.games) kill(g.pid, SIGTERM);
  for (Game& g : run.games) waitpid(g.pid, nullptr, 0);
  // Every game and what it started (the animations' shells), from their starts to their ends.
  rusage all{};
  getrusage(RUSAGE_CHILDREN, &all);
  const auto seconds_of = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  std::printf("all the games and their animations' shells, from start to end: CPU %.2f s\n",
              seconds_of(all.ru_utime) + seconds_of(all.ru_stime));
  std::error_code ignored;
  fs::remove_all(run.folder, ignored);
  return 0;
}
