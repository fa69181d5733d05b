// PLAY as the game starts it, through /bin/sh, for the cases that end before any terminal is
// touched: what it says, and its status.
#include <gtest/gtest.h>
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
