#include "console/external.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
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
  pid_t pid = 0;
  const int error = posix_spawn(&pid, shell.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error == ENOMEM || error == EAGAIN) return LaunchResult::OutOfMemory;
  if (error != 0) return LaunchResult::Failed;

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return LaunchResult::Ran;
}

}  // namespace jorkki
