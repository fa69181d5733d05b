#include "os/posix/shell_runner.h"

#include <fcntl.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace jorkki {
namespace {

// The outside program's process group while it runs, for a signal handler to reach.
volatile sig_atomic_t runningGroup = 0;

/// Makes `group` the terminal's foreground group, as a shell does for the job it starts. A
/// process in the background would be stopped by SIGTTOU for asking, so it is held off.
void giveTerminalTo(int tty, pid_t group) {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  tcsetpgrp(tty, group);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace

std::vector<std::string> childEnvironment(const std::string& programDirectory,
                                          const std::vector<std::string>& settings) {
  std::vector<std::string> environment;
  std::string path = "PATH=" + programDirectory;
  if (const char* old = std::getenv("PATH"); old && *old) path += std::string(":") + old;
  environment.push_back(path);
  environment.insert(environment.end(), settings.begin(), settings.end());
  const auto replaced = [&settings](std::string_view entry) {
    if (entry.starts_with("PATH=")) return true;
    for (const std::string& s : settings) {
      const std::size_t nameEnd = s.find('=') + 1;
      if (entry.substr(0, nameEnd) == std::string_view(s).substr(0, nameEnd)) return true;
    }
    return false;
  };
  for (char** e = environ; *e; ++e) {
    if (!replaced(*e)) environment.emplace_back(*e);
  }
  return environment;
}

ShellCommandRunner::ShellCommandRunner(std::string programDirectory, std::string workingDirectory)
    : programDirectory_(std::move(programDirectory)),
      workingDirectory_(std::move(workingDirectory)) {}

ShellLaunch::ShellLaunch(const std::string& commandLine, std::string workingDirectory,
                         std::vector<std::string> environment)
    : line_(commandLine),
      workingDirectory_(std::move(workingDirectory)),
      environment_(std::move(environment)) {
  for (auto& entry : environment_) envp_.push_back(entry.data());
  envp_.push_back(nullptr);
  argv_[0] = shell_.data();
  argv_[1] = dashC_.data();
  argv_[2] = line_.data();
  if (pipe2(report_, O_CLOEXEC) != 0) report_[0] = report_[1] = -1;
}

ShellLaunch::~ShellLaunch() {
  for (int fd : report_) {
    if (fd >= 0) close(fd);
  }
}

void ShellLaunch::execInChild() {
  close(report_[0]);
  // The child starts as any program from a shell would, in the terminal and in the window
  // alike: whatever the game ignores or blocks for itself is back to normal there.
  for (int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTOU, SIGTERM, SIGHUP}) {
    std::signal(signal, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (workingDirectory_.empty() || chdir(workingDirectory_.c_str()) == 0) {
    execve(shell_.c_str(), argv_, envp_.data());
  }
  const int error = errno;
  [[maybe_unused]] const ssize_t n = write(report_[1], &error, sizeof error);
  _exit(127);
}

std::optional<int> ShellLaunch::execError(std::optional<int> forkError) {
  close(report_[1]);
  report_[1] = -1;
  if (forkError) return forkError;
  int error = 0;
  ssize_t got;
  while ((got = read(report_[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof error)) return error;
  return std::nullopt;
}

LaunchResult launchResultOf(int error) {
  return error == ENOMEM || error == EAGAIN ? LaunchResult::OutOfMemory : LaunchResult::Failed;
}

LaunchResult ShellCommandRunner::run(const std::string& commandLine) {
  ShellLaunch launch(commandLine, workingDirectory_, childEnvironment(programDirectory_));
  if (!launch.ready()) return LaunchResult::Failed;

    // The child is a job of its own, as a shell would start it: a process group that holds the
    // terminal while it runs, so that the game can pass a signal on to all of it, and a stop
    // from inside it (Ctrl+Z) can be told apart and passed up to the game's own job.
#ifdef __linux__
  // What the shell leaves behind when it ends first comes to the game, not to init, so the game
  // can see to it that nothing of the program outlives it.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
  const int tty = STDIN_FILENO;
  const bool foreground = isatty(tty) && tcgetpgrp(tty) == getpgrp();
  const pid_t pid = fork();
  if (pid < 0) return launchResultOf(*launch.execError(errno));
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    setpgid(0, 0);
    if (foreground) giveTerminalTo(tty, getpid());
    launch.execInChild();
  }
  setpgid(pid, pid);  // whichever of the two comes first
  if (foreground) giveTerminalTo(tty, pid);
  runningGroup = pid;
  const std::optional<int> error = launch.execError();

  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WUNTRACED);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0 || !WIFSTOPPED(status)) break;
    // Stopped from inside (Ctrl+Z in the player): the whole game's job stops, so the shell
    // sees it; after `fg` the player gets the terminal back and goes on first.
    if (foreground) giveTerminalTo(tty, getpgrp());
    kill(0, SIGTSTP);
    if (foreground) giveTerminalTo(tty, pid);
    kill(-pid, SIGCONT);
  }
  runningGroup = 0;
  while (waitpid(-pid, nullptr, WNOHANG) > 0) {  // anything of it the shell left behind
  }
  if (foreground) giveTerminalTo(tty, getpgrp());
  return error ? launchResultOf(*error) : LaunchResult::Ran;
}

void endOutsideProgram(int signal) {
  const pid_t group = runningGroup;
  if (group > 0) kill(-group, signal);
}

}  // namespace jorkki
