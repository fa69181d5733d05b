// The real jorkki on a pseudo-terminal, the bench playing the terminal (it answers the
// questions a terminal would): start-up to the title screen with a PLAY that returns at once,
// CPU used while waiting 10 s at the menu's prompt, resident memory, bytes for one typed key.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

std::string statusLine(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return key + " ?";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s JORKKI_BINARY\n", argv[0]);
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
  std::printf("CPU while waiting 10 s at the prompt: %.2f s\n", after - before);
  std::printf("memory: %s, %s\n", statusLine(game.pid, "VmRSS").c_str(),
              statusLine(game.pid, "VmHWM").c_str());

  game.output.clear();
  [[maybe_unused]] auto w = write(game.master, "x", 1);
  pump(game, 300, "");
  std::printf("bytes written for one typed character: %zu\n", game.output.size());
  w = write(game.master, "\x7f", 1);
  pump(game, 100, "");
  finish(game);
  fs::remove_all(dir);
}
