#include "frontends/plain/typed_break.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace jorkki {

namespace {

// The pipe's write end, for the handler: a signal handler reaches no object.
volatile std::sig_atomic_t breakPipe = -1;

void onInterrupt(int sig, siginfo_t* info, void*) {
  const int savedErrno = errno;
  if (info != nullptr && info->si_code == SI_KERNEL && breakPipe >= 0) {
    const char typed = 'C';
    [[maybe_unused]] const ssize_t n = write(breakPipe, &typed, 1);
  } else {
    // Sent by someone: the program ends by it, as soon as the handler returns.
    signal(sig, SIG_DFL);
    raise(sig);
  }
  errno = savedErrno;
}

/// A descriptor above the standard three: with standard output closed, the pipe must not
/// take its place and swallow the game's text.
int aboveStandard(int fd) {
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return moved;
}

}  // namespace

TypedBreak::TypedBreak(int inputFd) : inputFd_(inputFd) {
  if (pipe(pipe_) != 0) throw std::runtime_error("cannot make a pipe for Ctrl+C");
  for (int& end : pipe_) {
    end = aboveStandard(end);
    fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
  }
  breakPipe = pipe_[1];
  struct sigaction action {};
  action.sa_sigaction = onInterrupt;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigfillset(&action.sa_mask);
  sigaction(SIGINT, nullptr, &previous_);
  // Ignored when the program started (nohup, a job started in the background): it stays so.
  if (previous_.sa_handler != SIG_IGN) sigaction(SIGINT, &action, nullptr);
}

TypedBreak::~TypedBreak() {
  sigaction(SIGINT, &previous_, nullptr);
  breakPipe = -1;
  for (const int end : pipe_) {
    if (end >= 0) close(end);
  }
}

bool TypedBreak::taken() {
  char bytes[16];
  bool any = false;
  while (read(pipe_[0], bytes, sizeof bytes) > 0) any = true;
  return any;
}

bool TypedBreak::waitForLine() {
  for (;;) {
    pollfd fds[2] = {{inputFd_, POLLIN, 0}, {pipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;  // the read that follows tells what went wrong
    }
    if ((fds[1].revents & POLLIN) && taken()) return true;
    if (fds[0].revents != 0) return false;
  }
}

bool TypedBreak::sleep(Micros duration) {
  const MonotonicClock clock;
  const Micros until = later(clock.now(), duration);
  for (Micros left = duration; left > 0; left = until - clock.now()) {
    pollfd fd{pipe_[0], POLLIN, 0};
    const int ms = static_cast<int>((left + 999) / 1000);
    if (poll(&fd, 1, ms) > 0 && taken()) return true;
  }
  return false;
}

}  // namespace jorkki
