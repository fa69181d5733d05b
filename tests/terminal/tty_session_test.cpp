// The terminal handed back exactly as found on every way out. A pseudo-terminal stands in for
// the player's terminal; the ways out that end the process run in a forked child.
#include "frontends/terminal/tty_session.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "os/posix/shell_runner.h"
#include "pty_pair.h"

namespace jorkki {
namespace {

using testing::PtyPair;

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(RawMode, TurnsOffEchoLineEditingKeySignalsAndOutputProcessing) {
  PtyPair pty;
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
  PtyPair pty;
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
  EXPECT_EQ(pty.written(), "\x1b[0mBYE");
}

TEST(TtySession, SignalsThatEndTheGameRestoreThenDieByTheSameSignal) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGILL}) {
    SCOPED_TRACE(strsignal(sig));
    PtyPair pty;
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
    EXPECT_EQ(pty.written(), "\x18LEFT");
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

TEST(TtySession, WhileAChildRunsItsSignalsAreNotInheritedIgnored) {
  PtyPair pty;
  TtySession session(pty.slave, pty.slave);
  session.setChildRunning(true);
  const int interrupted = runChild("kill -INT $$; exit 7");
  EXPECT_TRUE(WIFSIGNALED(interrupted) && WTERMSIG(interrupted) == SIGINT);
  const int piped = runChild("kill -PIPE $$; exit 7");  // SIGPIPE is not inherited ignored
  EXPECT_TRUE(WIFSIGNALED(piped) && WTERMSIG(piped) == SIGPIPE);
  session.setChildRunning(false);
  EXPECT_EQ(signal(SIGPIPE, SIG_IGN), SIG_IGN);  // ignored again in the game
}

/// The game while an outside program runs, in a child with the pty as its controlling
/// terminal: it is sent SIGINT by `kill` or by Ctrl+C (and Ctrl+\) typed on the terminal, then
/// reads the line typed behind it, and the program ends. Returns the child's wait status: exit
/// 0 if it lived on.
int gameWithAChildGets(PtyPair& pty, bool killed) {
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    ioctl(pty.slave, TIOCSCTTY, 0);  // its process group is the terminal's foreground group
    TtySession session(pty.slave, pty.slave);
    session.enterRawMode();
    session.restoreMode();  // as the outside program gets it: Ctrl+C makes a signal
    session.setChildRunning(true);
    if (killed) kill(getpid(), SIGINT);
    const std::string typed = killed ? "X\n" : "\x03\x1cX\n";
    [[maybe_unused]] ssize_t n = write(pty.master, typed.data(), typed.size());
    // The terminal sends its signals before it passes on the line behind them.
    char line[16];
    n = read(pty.slave, line, sizeof line);
    session.setChildRunning(false);  // the program has ended: a kill meanwhile ends the game now
    _exit(n > 0 && line[0] == 'X' ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(TtySession, WhileAChildRunsCtrlCIsTheChildsButAKillEndsTheGame) {
  PtyPair typedOn;
  const int typed = gameWithAChildGets(typedOn, false);
  EXPECT_TRUE(WIFEXITED(typed) && WEXITSTATUS(typed) == 0) << typed;
  PtyPair killedOn;
  const int killed = gameWithAChildGets(killedOn, true);
  EXPECT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGINT) << killed;
  EXPECT_TRUE(sameSettings(killedOn.now(), killedOn.found));
}

TEST(TtySession, AKillPassesToTheOutsideProgramAndOneThatIgnoresItIsEndedAfterItsGrace) {
  PtyPair pty;
  const pid_t pid = fork();
  if (pid == 0) {
    TtySession session(pty.slave, pty.slave);
    ShellCommandRunner runner("", "");
    session.setChildRunning(true);
    // Asks for the kill once it runs, and ignores it; only the grace's end ends it.
    runner.run("trap '' TERM; kill -TERM $PPID; while :; do sleep 1; done");
    session.setChildRunning(false);
    _exit(0);  // not reached: the kill ends the game
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

TEST(TtySession, CtrlZHandsTheTerminalBackAndFgTakesItAgain) {
  PtyPair pty;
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
  EXPECT_EQ(pty.written(),
            "\x18"
            "AWAY");
  kill(pid, SIGCONT);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(pty.written(), "BACK");
}

TEST(TtySession, ResizeWakesTheSignalPipe) {
  PtyPair pty;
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
