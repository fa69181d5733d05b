#include "frontends/window/pty_command_runner.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "frontends/window/embedded_terminal.h"

namespace jorkki {
namespace {

// How often the window looks at the program's output while it runs: SDL cannot wait on a
// file descriptor, and an animation's frame is never shorter than this.
constexpr Micros kOutputPoll = 5'000;

/// What the embedded terminal is, for the program to know what to send: 24-bit colour and
/// UTF-8, whatever the game's own surroundings say.
const std::vector<std::string> kTerminalSettings = {"TERM=xterm-256color", "COLORTERM=truecolor",
                                                    "JORKKI_CHARSET=utf8"};

/// The program and its pseudo-terminal; on every way out (the window closed under it too) the
/// program is ended and waited for, so nothing of it outlives the game.
struct Child {
  pid_t pid = -1;
  int master = -1;
  bool reaped = false;

  bool exited() {
    if (!reaped && waitpid(pid, nullptr, WNOHANG) == pid) reaped = true;
    return reaped;
  }
  ~Child() {
    if (master >= 0) close(master);  // the program's terminal hangs up
    if (pid > 0 && !reaped) {
      kill(-pid, SIGHUP);
      kill(-pid, SIGCONT);
      for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) usleep(10'000);
      if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  }
};

/// Everything the program has written so far.
void readOutput(int master, EmbeddedTerminal& terminal) {
  char bytes[8192];
  for (;;) {
    const ssize_t n = read(master, bytes, sizeof bytes);
    if (n > 0) {
      terminal.feed(std::string_view(bytes, static_cast<std::size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return;  // EAGAIN: nothing more for now; EIO: every holder of the terminal has closed it
  }
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the program is gone: what it did not read does not matter
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

PtyCommandRunner::PtyCommandRunner(WindowDisplay& window, std::string programDirectory,
                                   std::string workingDirectory)
    : window_(window),
      programDirectory_(std::move(programDirectory)),
      workingDirectory_(std::move(workingDirectory)) {}

LaunchResult PtyCommandRunner::run(const std::string& commandLine) {
  ShellLaunch launch(commandLine, workingDirectory_,
                     childEnvironment(programDirectory_, kTerminalSettings));
  if (!launch.ready()) return LaunchResult::Failed;
  // What the shell or the player says on standard error goes where the window's own messages
  // go, not into the picture, where the next screen would paint over it at once.
  const int ownError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  Child child;
  winsize size{25, 80, 0, 0};
  child.pid = forkpty(&child.master, nullptr, nullptr, &size);
  const int forkError = errno;
  if (child.pid == 0) {  // a session of its own, the terminal its own
    if (ownError >= 0) dup2(ownError, STDERR_FILENO);
    launch.execInChild();
  }
  if (ownError >= 0) close(ownError);
  if (child.pid < 0) return launchResultOf(*launch.execError(forkError));
  if (const std::optional<int> error = launch.execError()) return launchResultOf(*error);

  fcntl(child.master, F_SETFL, fcntl(child.master, F_GETFL) | O_NONBLOCK);
  const int master = child.master;
  EmbeddedTerminal terminal([master](std::string_view bytes) { writeAll(master, bytes); });
  std::vector<Key> keys;
  for (;;) {
    readOutput(master, terminal);
    if (terminal.takeChanged()) window_.showOutside(terminal.screen());
    // The output is read before the program's end is looked at, so nothing it wrote before
    // it ended is lost; a closed terminal with the program still running waits for its end.
    if (child.exited()) {
      readOutput(master, terminal);
      if (terminal.takeChanged()) window_.showOutside(terminal.screen());
      break;
    }
    keys.clear();
    window_.takeKeys(kOutputPoll, keys);
    for (const Key& key : keys) terminal.press(key);
  }
  window_.setCursorAfterOutside(terminal.cursor());
  return LaunchResult::Ran;
}

}  // namespace jorkki
