#include "console/external.h"

#include <fcntl.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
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

void pause10ms() {
  const timespec tenMs{0, 10'000'000};
  nanosleep(&tenMs, nullptr);
}

}  // namespace

ShellCommandRunner::ShellCommandRunner(std::string programDirectory, std::string workingDirectory)
    : programDirectory_(std::move(programDirectory)),
      workingDirectory_(std::move(workingDirectory)) {}

LaunchResult ShellCommandRunner::run(const std::string& commandLine) {
  // The child's environment: ours, with the game's own directory first on PATH.
  std::vector<std::string> environment;
  std::string path = "PATH=" + programDirectory_;
  if (const char* old = std::getenv("PATH"); old && *old) path += std::string(":") + old;
  environment.push_back(path);
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "PATH=", 5) != 0) environment.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::string shell = "/bin/sh", dashC = "-c", line = commandLine;
  char* argv[] = {shell.data(), dashC.data(), line.data(), nullptr};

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
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return LaunchResult::Failed;
  const pid_t pid = fork();
  if (pid < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    return error == ENOMEM || error == EAGAIN ? LaunchResult::OutOfMemory : LaunchResult::Failed;
  }
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec. The child starts as any program from a
    // shell would: whatever the game ignores or blocks for itself is back to normal there.
    setpgid(0, 0);
    if (foreground) giveTerminalTo(tty, getpid());
    for (int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTOU, SIGTERM, SIGHUP}) {
      std::signal(signal, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (workingDirectory_.empty() || chdir(workingDirectory_.c_str()) == 0) {
      execve(shell.c_str(), argv, envp.data());
    }
    const int error = errno;
    [[maybe_unused]] const ssize_t n = write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(report[1]);
  setpgid(pid, pid);  // whichever of the two comes first
  if (foreground) giveTerminalTo(tty, pid);
  runningGroup = pid;
  int error = 0;
  ssize_t got;
  while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);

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
  if (got == static_cast<ssize_t>(sizeof error))
    return error == ENOMEM ? LaunchResult::OutOfMemory : LaunchResult::Failed;
  return LaunchResult::Ran;
}

void endOutsideProgram(int signal) {
  const pid_t group = runningGroup;
  if (group <= 0) return;
  kill(-group, signal);
  // A second to end as it likes (the player puts the terminal back); then it ends anyway.
  for (int i = 0; i < 100; ++i) {
    while (waitpid(-group, nullptr, WNOHANG) > 0) {  // the shell and the player, once ended
    }
    if (kill(-group, 0) != 0) break;
    pause10ms();
  }
  kill(-group, SIGKILL);
  runningGroup = 0;
  if (isatty(STDIN_FILENO)) giveTerminalTo(STDIN_FILENO, getpgrp());
}

}  // namespace jorkki
