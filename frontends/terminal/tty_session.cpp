#include "frontends/terminal/tty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "os/posix/shell_runner.h"

namespace jorkki {
namespace {

// Signals that end the program: the terminal is handed back, then the program dies by the
// same signal, as the shell expects.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE,  SIGILL, SIGABRT,
                                 SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH, SIGPIPE, SIGALRM};
// How long an outside program has to end as it likes once the game is told to end.
constexpr unsigned kOutsideProgramGraceSeconds = 1;
constexpr std::size_t kHandled =
    std::size(kEndingSignals) + std::size(kFatalSignals) + std::size(kOtherSignals);

struct PreviousAction {
  int signal = 0;
  struct sigaction action {};
};

}  // namespace

// A signal handler can reach no object but through something global: this is the one place
// where the front end keeps state outside its objects, and it only points at the session.
// Everything a handler reads is a lock-free atomic (or written once before the handlers are
// installed), and a handler does a bounded amount of work: a few writes, tcsetattr, kill.
struct SignalHandlers {
  static_assert(std::atomic<TtySession*>::is_always_lock_free);
  static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
  static inline std::atomic<TtySession*> active = nullptr;
  static inline std::array<PreviousAction, kHandled> previous{};

  static void install(int sig, void (*handler)(int), bool keepIgnored) {
    struct sigaction action {};
    action.sa_handler = handler;
    install(sig, action, keepIgnored);
  }
  static void install(int sig, void (*handler)(int, siginfo_t*, void*), bool keepIgnored) {
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO;
    install(sig, action, keepIgnored);
  }
  static void install(int sig, struct sigaction action, bool keepIgnored) {
    sigfillset(&action.sa_mask);
    action.sa_flags |= SA_RESTART;
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    for (auto& p : previous) {
      if (p.signal == 0 || p.signal == sig) {
        p.signal = sig;
        p.action = old;
        break;
      }
    }
    // A signal ignored when the program started (nohup) stays ignored.
    if (keepIgnored && old.sa_handler == SIG_IGN) return;
    sigaction(sig, &action, nullptr);
  }

  static void restoreAll() {
    for (auto& p : previous) {
      if (p.signal != 0) sigaction(p.signal, &p.action, nullptr);
      p = PreviousAction{};
    }
  }

  static void dieBy(int sig) {
    // With the action found at the start: the default, or a sanitizer's report.
    signal(sig, SIG_DFL);
    for (auto& p : previous) {
      if (p.signal == sig && p.action.sa_handler != SIG_IGN) sigaction(sig, &p.action, nullptr);
    }
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
  }

  static void onEnding(int sig, siginfo_t* info, void*) {
    const int savedErrno = errno;
    TtySession* s = active;
    const bool childRunning = s && s->childRunning_;
    // Ctrl+C or Ctrl+\ typed while the terminal changes hands reaches the game's group too;
    // the same signal sent to the game by anyone else ends it, and the program with it.
    const bool fromTerminal = info != nullptr && info->si_code == SI_KERNEL;
    if (childRunning && fromTerminal && (sig == SIGINT || sig == SIGQUIT)) {
      errno = savedErrno;
      return;
    }
    // An outside program still drawing would outlive the game and draw over the shell. It is
    // passed the signal and ends as it likes (the player puts the terminal back); the game
    // follows once its wait for the program is over (setChildRunning(false)), and an alarm
    // ends the program if it takes too long.
    const bool ending = sig == SIGTERM || sig == SIGHUP || sig == SIGINT || sig == SIGQUIT;
    if (childRunning && ending) {
      s->endingSignal_ = sig;
      endOutsideProgram(sig);
      alarm(kOutsideProgramGraceSeconds);
      errno = savedErrno;
      return;
    }
    if (childRunning) endOutsideProgram(SIGTERM);  // a crash: the program is told, not awaited
    if (s) s->leaveFromSignal();
    dieBy(sig);
    errno = savedErrno;
  }

  static void onAlarm(int) {
    const int savedErrno = errno;
    TtySession* s = active;
    if (s && s->endingSignal_ != 0) endOutsideProgram(SIGKILL);
    errno = savedErrno;
  }

  static void onStop(int) {
    const int savedErrno = errno;
    TtySession* s = active;
    const bool handBack = s && s->raw_active_ && !s->childRunning_;
    if (handBack) s->leaveFromSignal();
    signal(SIGTSTP, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);  // stopped here until `fg`
    sigprocmask(SIG_BLOCK, &set, nullptr);
    struct sigaction action {};
    action.sa_handler = &SignalHandlers::onStop;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &action, nullptr);
    if (handBack) s->returnFromStop();
    if (s) s->notify('C');
    errno = savedErrno;
  }

  static void onContinue(int) {
    const int savedErrno = errno;
    if (TtySession* s = active) s->notify('C');
    errno = savedErrno;
  }

  static void onResize(int) {
    const int savedErrno = errno;
    if (TtySession* s = active) s->notify('W');
    errno = savedErrno;
  }
};

termios rawModeFrom(const termios& found) {
  termios raw = found;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                        IXON | IXOFF);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void TtySession::SignalSafeBytes::set(std::string_view bytes) {
  const int next = 1 - active;
  Buffer& b = buffers[static_cast<std::size_t>(next)];
  b.size = std::min(bytes.size(), b.bytes.size());
  std::copy_n(bytes.data(), b.size, b.bytes.data());
  // The buffer is whole before a handler can be sent to it.
  std::atomic_signal_fence(std::memory_order_release);
  active = next;
}

TtySession::TtySession(int in, int out) : in_(in), out_(out) {
  if (tcgetattr(in_, &found_) != 0) throw std::runtime_error("not a terminal");
  if (SignalHandlers::active != nullptr) throw std::logic_error("a second terminal session");
  raw_ = rawModeFrom(found_);
  if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  SignalHandlers::active = this;
  for (int sig : kEndingSignals) SignalHandlers::install(sig, &SignalHandlers::onEnding, true);
  for (int sig : kFatalSignals) SignalHandlers::install(sig, &SignalHandlers::onEnding, false);
  SignalHandlers::install(SIGTSTP, &SignalHandlers::onStop, true);
  SignalHandlers::install(SIGCONT, &SignalHandlers::onContinue, false);
  SignalHandlers::install(SIGWINCH, &SignalHandlers::onResize, false);
  SignalHandlers::install(SIGALRM, &SignalHandlers::onAlarm, false);
  SignalHandlers::install(SIGPIPE, SIG_IGN, false);
}

TtySession::~TtySession() {
  leave();
  SignalHandlers::restoreAll();
  SignalHandlers::active = nullptr;
  close(pipe_[0]);
  close(pipe_[1]);
}

void TtySession::enterRawMode() {
  tcsetattr(in_, TCSANOW, &raw_);
  raw_active_ = true;
  left_ = false;
}

void TtySession::restoreMode() {
  tcsetattr(in_, TCSADRAIN, &found_);
  raw_active_ = false;
}

void TtySession::setLeaveSequence(std::string_view bytes) { leaveBytes_.set(bytes); }
void TtySession::setReturnSequence(std::string_view bytes) { returnBytes_.set(bytes); }

void TtySession::setChildRunning(bool running) {
  childRunning_ = running;
  signal(SIGPIPE, running ? SIG_DFL : SIG_IGN);
  if (running) return;
  // A signal that came while the program ran ends the game now that the program has ended.
  if (const int sig = endingSignal_; sig != 0) {
    alarm(0);
    leave();
    SignalHandlers::dieBy(sig);
  }
}

// The whole job stops, as the terminal driver would stop it: a shell that waits for the game
// (or the game that waits for its player) must see the stop, or nothing could bring it back.
void TtySession::stopLikeCtrlZ() { kill(0, SIGTSTP); }

void TtySession::notify(char what) {
  // Async-signal-safe; a full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t n = write(pipe_[1], &what, 1);
}

TtySession::Signals TtySession::takeSignals() {
  Signals s;
  char bytes[64];
  ssize_t n;
  while ((n = read(pipe_[0], bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      if (bytes[i] == 'W') s.resized = true;
      if (bytes[i] == 'C') s.continued = true;
    }
  }
  return s;
}

bool TtySession::writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(out_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{out_, POLLOUT, 0};
      poll(&p, 1, -1);
    } else {
      return false;
    }
  }
  return true;
}

void TtySession::leaveFromSignal() {
  // Only async-signal-safe calls here. CAN ends any sequence a signal may have cut in half.
  if (raw_active_) {
    const Buffer& b = leaveBytes_.current();
    std::atomic_signal_fence(std::memory_order_acquire);
    [[maybe_unused]] ssize_t n = write(out_, "\x18", 1);
    n = write(out_, b.bytes.data(), b.size);
  }
  tcsetattr(in_, TCSANOW, &found_);
}

void TtySession::returnFromStop() {
  tcsetattr(in_, TCSANOW, &raw_);
  const Buffer& b = returnBytes_.current();
  std::atomic_signal_fence(std::memory_order_acquire);
  [[maybe_unused]] const ssize_t n = write(out_, b.bytes.data(), b.size);
}

void TtySession::leave() {
  if (left_) return;
  left_ = true;
  if (raw_active_) {
    const Buffer& b = leaveBytes_.current();
    writeAll(std::string_view(b.bytes.data(), b.size));
  }
  restoreMode();
}

}  // namespace jorkki
