// The terminal handed back exactly as found on every way out. A pseudo-terminal stands in for
// the player's terminal; the ways out that end the process run in a forked child.
#include "frontends/terminal/tty_session.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace jorkki {
namespace {

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

/// A pseudo-terminal pair; the slave side is the game's terminal.
struct Pty {
  int master = -1, slave = -1;
  termios found{};
  Pty() {
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("pty");
    tcgetattr(slave, &found);
  }
  ~Pty() {
    close(master);
    close(slave);
  }
  termios now() const {
    termios t{};
    tcgetattr(slave, &t);
    return t;
  }
  /// What the game wrote so far (the child has ended or stopped: it is all there).
  std::string output() const {
    std::string all;
    char buf[4096];
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      all.append(buf, static_cast<std::size_t>(n));
    }
    return all;
  }
};

TEST(RawMode, TurnsOffEchoLineEditingKeySignalsAndOutputProcessing) {
  Pty pty;
  const termios raw = rawModeFrom(pty.found);
  EXPECT_EQ(raw.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON | ISTRIP), 0u);
  EXPECT_EQ(raw.c_oflag & OPOST, 0u);
  EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 0);
  EXPECT_EQ(cfgetospeed(&raw), cfgetospeed(&pty.found));
}

TEST(TtySession, NormalEndWritesTheLeaveSequenceAndRestoresTheSettings) {
  Pty pty;
  {
    TtySession session(pty.slave, pty.slave);
    session.enterRawMode();
    EXPECT_FALSE(sameSettings(pty.now(), pty.found));
    session.setLeaveSequence("first");
    session.setLeaveSequence("\x1b[0mBYE");
    session.leave();
    session.leave();  // once only
  }
  EXPECT_TRUE(sameSettings(pty.now(), pty.found));
  EXPECT_EQ(pty.output(), "\x1b[0mBYE");
}

TEST(TtySession, SignalsThatEndTheGameRestoreThenDieByTheSameSignal) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGILL}) {
    SCOPED_TRACE(strsignal(sig));
    Pty pty;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      TtySession session(pty.slave, pty.slave);
      session.enterRawMode();
      session.setLeaveSequence("LEFT");
      raise(sig);
      _exit(99);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_TRUE(sameSettings(pty.now(), pty.found));
    EXPECT_EQ(pty.output(), "\x18LEFT");
  }
}

/// Runs `script` in /bin/sh as the game runs an outside program; returns its wait status.
int runChild(const char* script) {
  const char* argv[] = {"/bin/sh", "-c", script, nullptr};
  pid_t pid = 0;
  posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

TEST(TtySession, WhileAChildRunsTheGameIgnoresCtrlCButTheChildDoesNot) {
  Pty pty;
  TtySession session(pty.slave, pty.slave);
  session.enterRawMode();
  session.restoreMode();
  session.setChildRunning(true);
  raise(SIGINT);  // the whole foreground group gets it: the game lives on
  raise(SIGQUIT);
  const int interrupted = runChild("kill -INT $$; exit 7");
  EXPECT_TRUE(WIFSIGNALED(interrupted) && WTERMSIG(interrupted) == SIGINT);
  const int piped = runChild("kill -PIPE $$; exit 7");  // SIGPIPE is not inherited ignored
  EXPECT_TRUE(WIFSIGNALED(piped) && WTERMSIG(piped) == SIGPIPE);
  session.setChildRunning(false);
  EXPECT_EQ(signal(SIGPIPE, SIG_IGN), SIG_IGN);  // ignored again in the game
}

TEST(TtySession, CtrlZHandsTheTerminalBackAndFgTakesItAgain) {
  Pty pty;
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setpgid(0, 0);  // a job of its own, as a shell would start it
    TtySession session(pty.slave, pty.slave);
    session.enterRawMode();
    session.setLeaveSequence("AWAY");
    session.setReturnSequence("BACK");
    const termios raw = rawModeFrom(pty.found);
    session.stopLikeCtrlZ();
    const bool continued = session.takeSignals().continued;
    const bool rawAgain = sameSettings(pty.now(), raw);
    _exit(continued && rawAgain ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(sameSettings(pty.now(), pty.found));
  EXPECT_EQ(pty.output(),
            "\x18"
            "AWAY");
  kill(pid, SIGCONT);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(pty.output(), "BACK");
}

TEST(TtySession, ResizeWakesTheSignalPipe) {
  Pty pty;
  TtySession session(pty.slave, pty.slave);
  EXPECT_FALSE(session.takeSignals().resized);
  raise(SIGWINCH);
  pollfd p{session.signalFd(), POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 0), 1);
  EXPECT_TRUE(session.takeSignals().resized);
  EXPECT_FALSE(session.takeSignals().resized);
}

TEST(TtySession, NotATerminalIsRefused) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_THROW(TtySession(fds[0], fds[1]), std::runtime_error);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace jorkki
