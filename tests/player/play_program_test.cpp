// PLAY as the game starts it, through /bin/sh, for the cases that end before any terminal is
// touched: what it says, and its status; and Ctrl+C in a terminal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/scratch_directory.h"

namespace {

using namespace std::string_literals;

struct Outcome {
  int status;
  std::string out, err;
};

class PlayProgram : public ::testing::Test {
 protected:
  /// `line` run by /bin/sh in the scratch directory with PLAY's directory first on PATH, and
  /// with no terminal: stdin from /dev/null, stdout and stderr into files.
  Outcome run(const std::string& line) {
    const std::string command = "cd '" + scratch_.path().string() +
                                "' && PATH='" JORKKI_PLAY_DIR "':\"$PATH\" /bin/sh -c '" + line +
                                "' </dev/null >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp("out.txt"), slurp("err.txt")};
  }
  std::string slurp(const std::string& name) {
    std::ifstream in(scratch_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(scratch_ / name) << text;
  }
  jorkki::testing::ScratchDirectory scratch_;
};

TEST_F(PlayProgram, AMissingFileIsOneLineOnStderrAndAFailingStatus) {
  const Outcome o = run("PLAY anima1.anm");
  EXPECT_NE(o.status, 0);
  EXPECT_EQ(o.err, "PLAY: there is no animation anima1.anm here\n");
  EXPECT_EQ(o.out, "");
}

TEST_F(PlayProgram, AMalformedFileIsNamedWithItsLineAndFault) {
  write("anima2.anm", "jorkki-animation 1\nsprite S\n|x\nput T at 1 1\nwait 10\n");
  const Outcome o = run("PLAY ANIMA2.ANM");
  EXPECT_NE(o.status, 0);
  EXPECT_EQ(o.err, "PLAY: ANIMA2.ANM:4: no sprite called \"T\" is defined above\n");
}

TEST_F(PlayProgram, AFilesControlCharactersAreQuotedVisiblyAndInFull) {
  write("nul.anm", "jorkki-animation 1\nput A\0B\x1b[2J\x01\\ at 1 1\n"s);
  const Outcome o = run("PLAY nul.anm");
  EXPECT_NE(o.status, 0);
  EXPECT_EQ(o.err,
            "PLAY: nul.anm:2: no sprite called \"A\\x00B\\x1b[2J\\x01\\x5c\" is defined above\n");
}

TEST_F(PlayProgram, ChecksAFileFoundIgnoringCaseWithoutATerminal) {
  write("anima3.anm", "jorkki-animation 1\nwait 1500\n");
  const Outcome check = run("PLAY --check ANIMA3.ANM");
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.out, "ANIMA3.ANM: plays 1.5 s\n");
  const Outcome play = run("PLAY ANIMA3.ANM");  // a good file, but nowhere to show it
  EXPECT_EQ(play.status, 2);
  EXPECT_EQ(play.err, "PLAY: needs a terminal to play in (standard input and output)\n");
}

TEST_F(PlayProgram, WithoutAFileNameItSaysHowToUseIt) {
  const Outcome o = run("PLAY");
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("usage: PLAY FILE"), std::string::npos);
}

}  // namespace

namespace {

/// PLAY anima1.anm on a pseudo-terminal that answers `answers` to its questions; Ctrl+C is
/// typed once PLAY has drawn. Returns its exit status and what it wrote.
Outcome ctrlCInPlay(const std::string& answers) {
  int master = -1;
  const winsize size{25, 80, 0, 0};
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    if (chdir(JORKKI_DATA_SOURCE_DIR) == 0) {
      execl(JORKKI_PLAY_DIR "/PLAY", "PLAY", "anima1.anm", static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  std::string written;
  bool answered = false, typed = false;
  char buffer[65536];
  for (pollfd p{master, POLLIN, 0}; poll(&p, 1, 10'000) > 0;) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    written.append(buffer, static_cast<std::size_t>(n));
    if (!answered && written.find("\x1b[c") != std::string::npos) {
      answered = write(master, answers.data(), answers.size()) > 0;
    } else if (answered && !typed && written.find("\x1b[2J") != std::string::npos) {
      typed = write(master, "\x03", 1) == 1;
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, written, ""};
}

TEST(PlayInATerminal, CtrlCEndsTheAnimationWithOrWithoutTheKittyKeyboardProtocol) {
  // The kitty protocol would tell Ctrl alone first, and PLAY end on it: it keeps the classic
  // keyboard, so Ctrl+C reaches it as Ctrl+C, as in every other terminal.
  for (const std::string& answers : {"\x1b[?0u\x1b[?62;22c"s, "\x1b[?62;22c"s}) {
    const Outcome o = ctrlCInPlay(answers);
    EXPECT_EQ(o.status, 0) << "it ended as an animation ends";
    EXPECT_EQ(o.out.find("\x1b[>"), std::string::npos) << "no kitty keyboard";
  }
}

}  // namespace
