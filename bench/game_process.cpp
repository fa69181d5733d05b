// The real jorkki on a pseudo-terminal, the bench playing the terminal (it answers the
// questions a terminal would): start-up to the title screen with a PLAY that returns at once,
// CPU used while waiting 10 s at the menu's prompt beside a program that ticks every 10 ms,
// resident memory, bytes for one typed key, and the winning road played key by key with the
// game's write calls counted (the kernel's count in /proc/PID/io) for every screen.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/winning_road.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Game {
  pid_t pid = -1;
  int master = -1;
  std::string output;
};

/// Reads what the game writes for up to `ms`, answering the terminal's questions; true once
/// `until` has been written.
bool pump(Game& game, int ms, const std::string& until) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (!until.empty() && game.output.find(until) != std::string::npos) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    pollfd p{game.master, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[65536];
    const ssize_t n = read(game.master, buf, sizeof buf);
    if (n <= 0) return false;
    const std::size_t before = game.output.size();
    game.output.append(buf, static_cast<std::size_t>(n));
    const std::string fresh = game.output.substr(before > 8 ? before - 8 : 0);
    if (fresh.find("\x1b[?u") != std::string::npos) {  // the kitty keyboard: Shift alone is a key
      [[maybe_unused]] auto w = write(game.master, "\x1b[?0u", 6);
    }
    if (fresh.find("\x1b[c") != std::string::npos) {
      [[maybe_unused]] auto w = write(game.master, "\x1b[?62;22c", 9);
    }
    if (fresh.find("\x1b[6n") != std::string::npos) {
      [[maybe_unused]] auto w = write(game.master, "\x1b[1;1R", 6);
    }
  }
}

Game start(const std::string& program) {
  Game game;
  winsize size{25, 80, 0, 0};
  game.pid = forkpty(&game.master, nullptr, nullptr, &size);
  if (game.pid == 0) {
    setenv("LANG", "C.UTF-8", 1);
    setenv("TERM", "xterm-256color", 1);
    setenv("COLORTERM", "truecolor", 1);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(127);
  }
  return game;
}

void finish(Game& game) {
  [[maybe_unused]] auto w = write(game.master, "3\r", 2);
  pump(game, 5000, "\x1b[?25h\r\n");  // not needed, just drains the farewell
  int status = 0;
  waitpid(game.pid, &status, 0);
  close(game.master);
}

double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(all.substr(all.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i <= 13; ++i) fields >> skip;
  long utime = 0, stime = 0;
  fields >> utime >> stime;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The write calls the process has made so far.
long writeCalls(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  for (std::string key; io >> key;) {
    long value = 0;
    io >> value;
    if (key == "syscw:") return value;
  }
  return -1;
}

/// Reads until the game has written nothing for a while (it waits for the next key).
void pumpUntilQuiet(Game& game) {
  for (int i = 0; i < 100; ++i) {
    const std::size_t before = game.output.size();
    pump(game, 150, "");
    if (game.output.size() == before) return;
  }
}

/// What a key of the road sends: Shift alone in the kitty keyboard protocol, Enter, or text.
std::string bytesOf(const jorkki::RoadStep& step) {
  if (step.key.code == jorkki::KeyCode::ModifierOnly) return "\x1b[57441u";
  if (step.key.code == jorkki::KeyCode::Enter) return "\r";
  return jorkki::cp437ToUtf8(std::string(1, static_cast<char>(step.key.ch)));
}

/// The winning road key by key: for each key, the write calls and bytes that answered it.
void playTheRoad(Game& game) {
  const jorkki::Road road = jorkki::winningRoad();
  std::vector<long> screenWrites, echoWrites;
  std::size_t screenBytes = 0, echoBytes = 0;
  for (std::size_t i = 0; i < road.steps.size(); ++i) {
    const auto& step = road.steps[i];
    if (step.timePasses) {  // the launch's sweep runs out by itself: about three seconds
      while (i + 1 < road.steps.size() && road.steps[i + 1].timePasses) ++i;
      pump(game, 4000, "");
      continue;
    }
    const long calls = writeCalls(game.pid);
    const std::size_t bytes = game.output.size();
    const std::string key = bytesOf(step);
    [[maybe_unused]] auto w = write(game.master, key.data(), key.size());
    pumpUntilQuiet(game);
    const long made = writeCalls(game.pid) - calls;
    if (made != 1) {
      std::printf("  key %zu of the road: %ld write calls, %zu bytes\n", i + 1, made,
                  game.output.size() - bytes);
    }
    (step.typesACharacter() ? echoWrites : screenWrites).push_back(made);
    (step.typesACharacter() ? echoBytes : screenBytes) += game.output.size() - bytes;
  }
  int status = 0;
  waitpid(game.pid, &status, 0);
  close(game.master);
  const auto describe = [](const char* what, std::vector<long> writes, std::size_t bytes) {
    std::sort(writes.begin(), writes.end());
    std::printf("%s: %zu keys, %zu bytes, write calls per key %ld to %ld (%ld in all)\n", what,
                writes.size(), bytes, writes.front(), writes.back(),
                std::accumulate(writes.begin(), writes.end(), 0L));
  };
  describe("winning road, keys that bring a new screen", screenWrites, screenBytes);
  describe("winning road, typed characters", echoWrites, echoBytes);
  std::printf("the game ended with status %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

/// CPU of a process that ticks every 10 ms, over 10 s: the anchor for the idle game.
double tickerCpu(const std::string& ticker) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(ticker.c_str(), ticker.c_str(), nullptr);
    _exit(127);
  }
  usleep(200'000);
  const double before = cpuSeconds(pid);
  usleep(10'000'000);
  const double used = cpuSeconds(pid) - before;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return used;
}

std::string statusLine(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return key + " ?";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s JORKKI_BINARY TICKER_BINARY\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "jorkki-bench-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  fs::copy_file(argv[1], dir / "jorkki");
  fs::permissions(dir / "jorkki", fs::perms::owner_all);
  std::ofstream(dir / "PLAY") << "#!/bin/sh\nexit 0\n";
  fs::permissions(dir / "PLAY", fs::perms::owner_all);
  const std::string program = (dir / "jorkki").string();
  const std::string titleDrawn = "Pajupillipaja";

  std::vector<double> startups;
  for (int run = 0; run < 15; ++run) {
    const auto t0 = Clock::now();
    Game game = start(program);
    if (!pump(game, 5000, titleDrawn)) {
      std::fprintf(stderr, "no title screen\n");
      return 1;
    }
    startups.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    finish(game);
  }
  std::sort(startups.begin(), startups.end());
  std::printf("start-up to the title screen (PLAY returns at once): median %.1f ms, min %.1f ms\n",
              startups[startups.size() / 2], startups.front());

  Game game = start(program);
  pump(game, 5000, titleDrawn);
  pump(game, 200, "");  // the rest of the title
  const double before = cpuSeconds(game.pid);
  pump(game, 10000, "");
  const double after = cpuSeconds(game.pid);
  std::printf(
      "CPU while waiting 10 s at the prompt: %.3f s (a program ticking every 10 ms: %.3f s)\n",
      after - before, tickerCpu(argv[2]));
  std::printf("memory: %s, %s\n", statusLine(game.pid, "VmRSS").c_str(),
              statusLine(game.pid, "VmHWM").c_str());

  game.output.clear();
  [[maybe_unused]] auto w = write(game.master, "x", 1);
  pump(game, 300, "");
  std::printf("bytes written for one typed character: %zu\n", game.output.size());
  w = write(game.master, "\x7f", 1);
  pump(game, 100, "");
  finish(game);

  Game road = start(program);
  pump(road, 5000, titleDrawn);
  pumpUntilQuiet(road);
  playTheRoad(road);
  fs::remove_all(dir);
}
