// The real game on a pseudo-terminal that never answers its questions (the device attributes,
// the kitty protocols, the cell size, the repeat probe's cursor, where PLAY left the cursor): the
// start-up gives up on them in time and the title screen comes within about a second; an answer
// that comes too late is no key of the player's.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/scratch_directory.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct SilentTerminal {
  pid_t pid = -1;
  int master = -1;
  std::string output;

  /// The game keeps an unfinished game in its home's state folder: `home` is the test's own, so
  /// that neither a player's game nor another test's turns the title into the resume question.
  SilentTerminal(const std::string& program, const std::string& home) {
    winsize size{25, 80, 0, 0};
    pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
      setenv("HOME", home.c_str(), 1);
      unsetenv("XDG_STATE_HOME");
      unsetenv("JORKKI_STATE_DIR");
      setenv("LANG", "C.UTF-8", 1);
      setenv("TERM", "xterm-256color", 1);
      unsetenv("JORKKI_QUERY");
      execl(program.c_str(), program.c_str(), nullptr);
      _exit(127);
    }
  }
  ~SilentTerminal() {
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) kill(pid, SIGKILL);
    if (pid > 0) waitpid(pid, nullptr, 0);
    close(master);
  }

  /// Reads what the game writes, answering nothing, until `text` shows or `limit` passes.
  bool readUntil(const std::string& text, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (output.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) return false;
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char bytes[65536];
      const ssize_t n = read(master, bytes, sizeof bytes);
      if (n <= 0) return false;
      output.append(bytes, static_cast<std::size_t>(n));
    }
    return true;
  }
  void type(const std::string& bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
};

TEST(SilentTerminal, TheTitleScreenComesWithinASecondAndALateAnswerIsNoKey) {
  namespace fs = std::filesystem;
  const jorkki::testing::ScratchDirectory dir;
  // A PLAY beside the game that returns at once: the intro is not what is measured.
  fs::copy_file(JORKKI_BINARY, dir / "jorkki");
  std::ofstream(dir / "PLAY") << "#!/bin/sh\nexit 0\n";
  fs::permissions(dir / "PLAY", fs::perms::owner_all);

  const auto started = Clock::now();
  SilentTerminal terminal(dir / "jorkki", dir.path().string());
  ASSERT_TRUE(terminal.readUntil("Pajupillipaja", 3s)) << "no title screen";
  EXPECT_LT(Clock::now() - started, 1s);
  EXPECT_NE(terminal.output.find("\x1b[c"), std::string::npos) << "the game asked nothing";

  EXPECT_NE(terminal.output.find("\x1b[2b\x1b[6n"), std::string::npos) << "no repeat probe";

  // The probe's cursor and the device attributes answered at last, then the menu's "3":
  // goodbye, as with no answer.
  terminal.type("\x1b[3;4R\x1b[?62;4;22c");
  terminal.type("3\r");
  int status = -1;
  for (auto end = Clock::now() + 5s; terminal.pid > 0 && Clock::now() < end;) {
    terminal.readUntil("\x01", 50ms);  // drains the farewell
    if (waitpid(terminal.pid, &status, WNOHANG) == terminal.pid) terminal.pid = -1;
  }
  ASSERT_EQ(terminal.pid, -1) << "the game did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
