#include "console/external.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace jorkki {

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

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingDirectory_.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory_.c_str());
  }
  // The child starts as any program from a shell would: whatever the game ignores or blocks
  // for itself (a broken pipe, Ctrl+C while the child runs) is back to normal there.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTERM, SIGHUP})
    sigaddset(&defaults, signal);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, shell.c_str(), &actions, &attributes, argv, envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == ENOMEM || error == EAGAIN) return LaunchResult::OutOfMemory;
  if (error != 0) return LaunchResult::Failed;

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return LaunchResult::Ran;
}

}  // namespace jorkki
