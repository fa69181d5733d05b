// What outside programs say on standard error is kept for the end, each thing once.
#include "os/posix/complaint_keeping_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "os/posix/shell_runner.h"

namespace jorkki {
namespace {

namespace fs = std::filesystem;

// Gives each test a new directory holding its own PLAY script, so no real player is needed, and
// removes the directory with all its contents afterwards.
class ComplaintsOfPlay : public ::testing::Test {
 protected:
  ComplaintsOfPlay() {
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
    char pattern[] = "complaints-XXXXXX";
    // The name is relative to the current directory; made absolute, it stays right wherever a
    // command runs.
    dir_ = fs::absolute(mkdtemp(pattern));
  }
  ~ComplaintsOfPlay() override { fs::remove_all(dir_); }

  void play(const std::string& script, fs::perms perms = fs::perms::owner_all) {
    // The unnamed stream closes at the end of this statement, so the script is complete before it
    // can be run. A later play() in the same test replaces it.
    std::ofstream(dir_ / "PLAY") << "#!/bin/sh\n" << script << "\n";
    fs::permissions(dir_ / "PLAY", perms);
  }
  // One runner takes all the lines, because a repeat can be recognised only against what that
  // runner has already kept. Each line must count as Ran, even when PLAY is missing or exits with
  // 1.
  std::vector<std::string> complaintsAfter(const std::vector<std::string>& lines) {
    ShellCommandRunner shell(dir_.string(), dir_.string());
    ComplaintKeepingRunner runner(shell);
    for (const std::string& line : lines) EXPECT_EQ(runner.run(line), LaunchResult::Ran);
    return runner.complaints();
  }

  fs::path dir_;
};

TEST_F(ComplaintsOfPlay, EachCauseIsKeptOnceWithTheFirstCommandThatMetIt) {
  // Without PLAY (and its directory alone on PATH) the shell says so, for every animation.
  const char* path = std::getenv("PATH");
  // Copied, because the setenv below may invalidate the pointer that getenv returned.
  const std::string oldPath = path ? path : "";
  setenv("PATH", "", 1);
  // Three runs leave one complaint: anima2 meets the same cause, so it adds nothing and the first
  // command's name stays.
  const auto missing = complaintsAfter({"PLAY anima1.anm", "PLAY anima2.anm", "PLAY anima1.anm"});
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_TRUE(missing[0].starts_with("PLAY anima1.anm: ")) << missing[0];
  EXPECT_NE(missing[0].find("PLAY: not found"), std::string::npos) << missing[0];

  // Now PLAY is there but has no execute permission, which is another cause with another message.
  play("exit 0", fs::perms::owner_read | fs::perms::owner_write);
  setenv("PATH", "", 1);
  const auto notExecutable = complaintsAfter({"PLAY anima2.anm"});
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_EQ(notExecutable.size(), 1u);
  EXPECT_NE(notExecutable[0].find("Permission denied"), std::string::npos) << notExecutable[0];

  // The script says two lines on each run, six in all, and three are kept. anima1 leaves both,
  // anima2 adds only the line that names it, and its second run adds nothing. The escape byte
  // comes out as a question mark.
  play(R"(printf 'PLAY: there is no animation %s here\n\033[2J\n' "$1" >&2; exit 1)");
  EXPECT_EQ(
      complaintsAfter({"PLAY anima1.anm", "PLAY anima2.anm", "PLAY anima2.anm"}),
      (std::vector<std::string>{"PLAY anima1.anm: PLAY: there is no animation anima1.anm here",
                                "PLAY anima1.anm: ?[2J",  // nothing that steers the terminal
                                "PLAY anima2.anm: PLAY: there is no animation anima2.anm here"}));
}

TEST_F(ComplaintsOfPlay, APlayThatSaysNothingLeavesNothingAndStandardErrorComesBack) {
  // Standard output is not a complaint, so this text is not kept.
  play("echo shown >&1; exit 0");
  EXPECT_TRUE(complaintsAfter({"PLAY anima1.anm"}).empty());
  // Our own standard error is ours again: what is written now is not kept anywhere.
  ShellCommandRunner shell(dir_.string(), dir_.string());
  ComplaintKeepingRunner runner(shell);
  testing::internal::CaptureStderr();
  // The run happens inside the capture: if it did not put standard error back, the line written
  // next would miss the capture.
  runner.run("PLAY anima1.anm");
  std::fputs("after\n", stderr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

}  // namespace
}  // namespace jorkki
