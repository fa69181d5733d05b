#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>

#include "os/posix/shell_runner.h"
#include "tests/core/console_fixture.h"
#include "tests/support/scratch_directory.h"

namespace jorkki {

void PrintTo(const Wait& wait, std::ostream* out) {
  *out << nameOf(wait.kind);
  if (wait.deadline) *out << " until " << *wait.deadline;
}

namespace {

using testing::ConsoleTest;
using WaitTest = ConsoleTest;

// Ticks run at about 18.2 a second and the result is rounded to the nearest one: 3 seconds are
// 54.6 ticks, so 55, while 2 seconds are 36.4, so 36.
TEST(Ticks, SecondsCountInTimerTicks) {
  EXPECT_EQ(secondsToTicks(1), 18);
  EXPECT_EQ(secondsToTicks(2), 36);
  EXPECT_EQ(secondsToTicks(3), 55);
  EXPECT_EQ(secondsToTicks(5), 91);
  EXPECT_NEAR(static_cast<double>(ticksToMicros(18)), 988'657.0, 1.0);
}

// One second becomes 18 whole ticks, so the clock moves 988,657 microseconds and not a full
// million.
TEST_F(WaitTest, OneSecondWithNoKeyRunsOut18TicksLater) {
  display.letTimePass();
  const Micros start = display.clock().now();
  console.waitKeyOrSeconds(1);
  EXPECT_EQ(display.clock().now() - start, ticksToMicros(18));
  EXPECT_TRUE(console.keyQueue().empty());
}

TEST(Ticks, ADeadlineIsHeldAtTheClocksEndsInsteadOfOverflowing) {
  constexpr Micros kMost = std::numeric_limits<Micros>::max();
  constexpr Micros kLeast = std::numeric_limits<Micros>::min();
  EXPECT_EQ(later(5, 7), 12);
  EXPECT_EQ(later(kMost - 3, 2), kMost - 1);
  EXPECT_EQ(later(kMost - 3, 1'000'000), kMost);
  EXPECT_EQ(later(kMost, kMost), kMost);
  EXPECT_EQ(later(kLeast + 3, -1'000'000), kLeast);
  EXPECT_EQ(later(-5, kMost), kMost - 5);
}

TEST_F(WaitTest, AClockNearItsLargestValueStillWaitsItsPausesOut) {
  // Each pause ends at the clock's end rather than before it began; with the clock there, no
  // wait, tone or sleep overflows.
  constexpr Micros kMost = std::numeric_limits<Micros>::max();
  display.virtualClock().advanceTo(kMost - 500'000);
  display.letTimePass();
  console.waitKeyOrSeconds(1);
  EXPECT_EQ(display.clock().now(), kMost);
  console.playTone(800, 18.0f);
  console.playTone(800, 18.0f);  // waits for the first tone, which ends at the clock's end
  console.sleepFor(60'000);
  EXPECT_EQ(display.clock().now(), kMost);
}

// Each wait tells the display what it is for: the plain front end reads a line only for a
// question, and a page offers its keyboard or its button to go on by it.
TEST_F(WaitTest, EachWaitSaysWhatItIsFor) {
  display.letTimePass().modifier().letTimePass().letTimePass().answer("7").modifier();
  const Micros start = display.clock().now();
  const Micros second = ticksToMicros(18);
  console.waitKeyOrSeconds(1);
  console.waitKeyOrSeconds(0);
  console.sleepFor(500);
  console.playTone(800, 18.0f);
  console.playTone(800, 18.0f);  // the first tone still sounds: a pause no key shortens
  EXPECT_EQ(console.inputLine("?"), "7");
  EXPECT_THROW(console.stopWithError("Illegal function call"), ProgramExit);
  const Micros toneEnd = start + second + 500 + second;
  EXPECT_EQ(display.waits,
            (std::vector<Wait>{Wait::keyOr(start + second), Wait::key(),
                               Wait::until(start + second + 500), Wait::until(toneEnd),
                               Wait::line(), Wait::line(), Wait::key()}));
}

// The "k" ends the wait and stays queued. The prompt then reads k, Backspace, o, k and Enter,
// which leaves "ok".
TEST_F(WaitTest, TheKeyEndingAWaitIsTypedAtTheNextPrompt) {
  display.type("k").press(KeyCode::Backspace).type("ok").enter();
  console.waitKeyOrSeconds(0);
  EXPECT_EQ(console.keyQueue().size(), 1u);
  EXPECT_EQ(console.inputLine("?"), "ok");
}

// The first two waits take one scripted key apiece. The third must run its full 36 ticks although
// the queue is not empty, and the queued keys still reach the prompt in their order.
TEST_F(WaitTest, KeysAlreadyQueuedDoNotEndANewWait) {
  display.type("a").type("b").letTimePass();
  console.waitKeyOrSeconds(0);
  console.waitKeyOrSeconds(0);
  const Micros before = display.clock().now();
  console.waitKeyOrSeconds(2);  // both keys wait in the queue; only time ends this one
  EXPECT_EQ(display.clock().now() - before, ticksToMicros(36));
  display.enter();
  EXPECT_EQ(console.inputLine("?"), "ab");
}

// The modifier ends the wait without entering the queue; the Enter is still unread and answers the
// prompt.
TEST_F(WaitTest, AModifierAloneEndsAWaitButIsNeverTyped) {
  display.modifier().enter();
  console.waitKeyOrSeconds(0);
  EXPECT_TRUE(console.keyQueue().empty());
  EXPECT_EQ(console.inputLine("?"), "");
}

// One scripted Enter does both jobs: it ends the wait, then the prompt finds it in the queue.
TEST_F(WaitTest, EnterEndingAWaitAnswersTheNextQuestionWithAnEmptyLine) {
  display.enter();
  console.waitKeyOrSeconds(3);
  EXPECT_EQ(console.inputLine("?"), "");
}

TEST_F(WaitTest, RandomDrawsComeFromTheSource) {
  random.push(0.25);
  console.seedRandomFromClock();
  EXPECT_EQ(console.randomUnit(), 0.25);
  EXPECT_EQ(random.seeds(), 1);
}

// Spreads 22,000 draws over 22 equal buckets, so about 1,000 land in each. The standard deviation
// is about 31, which makes the tolerance of 150 nearly five deviations wide.
TEST(ClockSeededRandom, UniformInUnitIntervalAndDifferentSeedsDiffer) {
  ClockSeededRandom a, b;
  a.seed(1);
  b.seed(2);
  int counts[22] = {};
  bool differ = false;
  for (int i = 0; i < 22000; ++i) {
    const double x = a.nextUnit();
    ASSERT_GE(x, 0.0);
    // This must hold before the draw is used as an index: 1.0 would give bucket 22, one past the
    // end.
    ASSERT_LT(x, 1.0);
    ++counts[static_cast<int>(x * 22)];
    // The |= does not short-circuit, so b draws on every round and both generators stay in step.
    differ |= x != b.nextUnit();
  }
  for (int count : counts) EXPECT_NEAR(count, 1000, 150);
  EXPECT_TRUE(differ);
}

TEST_F(WaitTest, OutsideProgramIsRecordedAndTheCursorTakenBack) {
  display.cursorAfterChild = CursorPos{25, 7};
  console.locate(3, 3);
  console.setColor(14, 1);
  console.runExternal("PLAY anima2.anm");
  EXPECT_EQ(runner.commands, std::vector<std::string>{"PLAY anima2.anm"});
  EXPECT_EQ(display.suspensions, 1);
  EXPECT_EQ(cursor(), (CursorPos{24, 1}));  // row 25 makes a line break
  // The attribute holds the background in the high four bits and the foreground in the low four: 1
  // and 14 give 0x1E.
  EXPECT_EQ(console.attribute(), 0x1E);     // colours stay
}

TEST_F(WaitTest, AShellThatCannotStartStopsTheProgram) {
  for (auto [result, message] : {std::pair{LaunchResult::OutOfMemory, "Out of memory"},
                                 std::pair{LaunchResult::Failed, "Illegal function call"}}) {
    // A fresh display and console for each result, because the failure ends the console's program.
    // The scripted space answers the "Hit any key" prompt, and scriptDone at the end shows that it
    // was read.
    HeadlessDisplay d;
    RecordingCommandRunner failing;
    failing.result = result;
    d.press(Key::character(' '));
    Console c(d, random, failing);
    EXPECT_THROW(c.runExternal("PLAY anima1.anm"), ProgramExit);
    const std::string screen = dumpText(d.lastScreen().text);
    EXPECT_NE(screen.find(message), std::string::npos);
    EXPECT_NE(screen.find("Hit any key to return to system"), std::string::npos);
    EXPECT_TRUE(d.scriptDone());
  }
}

// The output files have relative names, so finding them in the scratch directory also shows where
// the shell ran.
TEST(ShellCommandRunner, RunsThroughTheShellWithItsOwnDirectoryFirstOnPath) {
  const testing::ScratchDirectory scratch;
  const std::string dir = scratch.path().string();
  ShellCommandRunner shell(dir, dir);
  EXPECT_EQ(shell.run("echo \"$PATH\" > path.txt; pwd > pwd.txt"), LaunchResult::Ran);
  std::ifstream path(scratch / "path.txt");
  std::string line;
  std::getline(path, line);
  // With position 0, rfind can match at the very start only, which makes this a prefix test.
  EXPECT_EQ(line.rfind(dir, 0), 0u) << line;
  // Signals the game ignores for itself are back to normal in the child.
  const auto old = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(shell.run("grep SigIgn /proc/$$/status > ignored.txt"), LaunchResult::Ran);
  std::signal(SIGPIPE, old);
  std::ifstream ignoredFile(scratch / "ignored.txt");
  std::string label, mask;
  ignoredFile >> label >> mask;
  // Linux prints the ignored signals as a hexadecimal mask with signal n at bit n - 1, so SIGPIPE
  // (13) would show as 0x1000.
  EXPECT_EQ(std::stoull(mask, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << mask;
  // A missing player is the shell's business: it reports, and the game goes on.
  EXPECT_EQ(shell.run("PLAY-that-is-not-there anima1.anm 2>/dev/null"), LaunchResult::Ran);
}

// Every runner (the terminal's, the window's on its pseudo-terminal) starts the shell through
// ShellLaunch, so the child's signals are put right there, whoever forked it.
TEST(ShellLaunch, StartsTheShellWithTheSignalsTheGameIgnoresBackToNormal) {
  const testing::ScratchDirectory scratch;
  ShellLaunch launch("grep SigIgn /proc/$$/status > ignored.txt", scratch.path().string(),
                     childEnvironment(scratch.path().string()));
  ASSERT_TRUE(launch.ready());
  // A child inherits ignored signals and keeps them through exec. Ignoring both before the fork
  // means the mask can come out clear only if the launch resets them.
  const auto oldInt = std::signal(SIGINT, SIG_IGN);
  const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
  const pid_t pid = fork();
  if (pid == 0) launch.execInChild();
  // The parent takes its own handlers back before any ASSERT can leave the test.
  std::signal(SIGINT, oldInt);
  std::signal(SIGPIPE, oldPipe);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(launch.execError(), std::nullopt);
  int status = 0;
  // The shell must have ended before its output file is read, or the mask might not be there yet.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  std::ifstream ignoredFile(scratch / "ignored.txt");
  std::string label, mask;
  ignoredFile >> label >> mask;
  const unsigned long long ignored = std::stoull(mask, nullptr, 16);
  EXPECT_EQ(ignored & ((1ull << (SIGINT - 1)) | (1ull << (SIGPIPE - 1))), 0u) << mask;
}

}  // namespace
}  // namespace jorkki
