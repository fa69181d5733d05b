#include "player/in_process_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/headless/headless_display.h"
#include "player/parser.h"
#include "player/sequencer.h"

namespace jorkki::anim {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string dataFile(const std::string& name) {
  std::ifstream in(std::string(JORKKI_DATA_SOURCE_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Records every screen presented, not only the last.
class FrameRecorder final : public Display {
 public:
  const Clock& clock() const override { return inner.clock(); }
  void present(const Screen& screen) override { frames.push_back(dumpText(screen.text)); }
  void waitForInput(const Wait& wait, std::vector<Key>& keys) override {
    inner.waitForInput(wait, keys);
  }
  void beep() override {}
  void suspend() override {}
  std::optional<CursorPos> resume() override { return std::nullopt; }

  // Open to the tests, which press keys on it beforehand and ask afterwards whether they were
  // taken.
  HeadlessDisplay inner;
  std::vector<std::string> frames;
};

// The names differ in case on purpose, and the tests ask for each in the opposite case: "PLAY
// ANIMA1.ANM" has to find "anima1.anm".
struct Files {
  std::string intro = dataFile("anima1.anm"), ending = dataFile("ANIMA3.ANM");
  std::vector<EmbeddedFile> list() const { return {{"anima1.anm", intro}, {"ANIMA3.ANM", ending}}; }
};

TEST(InProcessRunner, PlaysTheSameFramesAsTheSequencerFindingTheFileWhateverItsCase) {
  const Files files;
  for (const char* line : {"PLAY ANIMA1.ANM", "PLAY anima3.anm"}) {
    FrameRecorder display;
    std::vector<std::string> said;
    InProcessRunner runner(display, files.list(), [&](const std::string& s) { said.push_back(s); });
    EXPECT_EQ(runner.run(line), LaunchResult::Ran);
    EXPECT_TRUE(said.empty()) << said.front();

    // ends_with minds the case: "PLAY ANIMA1.ANM" picks the intro, and the lower-case "PLAY
    // anima3.anm" falls through to the ending.
    const Animation animation =
        parseAnimation(std::string(line).ends_with("1.ANM") ? files.intro : files.ending);
    Sequencer frames(animation);
    std::vector<std::string> expected;
    while (frames.next()) expected.push_back(dumpText(frames.screen().text));
    EXPECT_EQ(display.frames, expected) << line;
    EXPECT_EQ(display.clock().now(), animation.length()) << line;  // played to its end
  }
}

TEST(InProcessRunner, AKeyEndsTheAnimationAndIsTaken) {
  const Files files;
  FrameRecorder display;
  // Pressed before the run, so the key is already there at the first wait: one frame is shown and
  // the rest are dropped. The script must then be empty, or the key would go on to answer the
  // game's next question.
  display.inner.press(Key::character('k'));
  InProcessRunner runner(display, files.list(), [](const std::string&) {});
  runner.run("PLAY anima1.anm");
  EXPECT_EQ(display.frames.size(), 1u);
  EXPECT_TRUE(display.inner.scriptDone());
}

TEST(InProcessRunner, WhatTheShellOrPlayWouldReportGoesToSayAndTheGameGoesOn) {
  const Files files;
  // The first word decides who complains: anything but PLAY is "not found", as a shell would say.
  // PLAY wants exactly one file name, so an option before it gets the usage line too. The result
  // is Ran in each case.
  const std::pair<const char*, const char*> cases[] = {
      {"PLAY nothing.anm", "PLAY: there is no animation nothing.anm here"},
      {"VIEW anima1.anm", "VIEW: not found"},
      {"PLAY", "PLAY: usage: PLAY FILE"},
      {"PLAY --check anima1.anm", "PLAY: usage: PLAY FILE"},
  };
  for (const auto& [line, message] : cases) {
    FrameRecorder display;
    std::vector<std::string> said;
    InProcessRunner runner(display, files.list(), [&](const std::string& s) { said.push_back(s); });
    EXPECT_EQ(runner.run(line), LaunchResult::Ran);
    EXPECT_EQ(said, std::vector<std::string>{message}) << line;
    EXPECT_TRUE(display.frames.empty());
  }
}

TEST(InProcessRunner, ABrokenAnimationIsReportedWithItsLine) {
  const std::string broken = "jorkki-animation 1\nwibble\n";
  FrameRecorder display;
  std::vector<std::string> said;
  InProcessRunner runner(display, {{"anima2.anm", broken}},
                         [&](const std::string& s) { said.push_back(s); });
  runner.run("PLAY ANIMA2.ANM");
  ASSERT_EQ(said.size(), 1u);
  // rfind from position 0 tests for a prefix; the parser's own wording after it is left free.
  EXPECT_EQ(said[0].rfind("PLAY: ANIMA2.ANM:2: ", 0), 0u) << said[0];
}

}  // namespace
}  // namespace jorkki::anim
