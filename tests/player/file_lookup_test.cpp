/*
 * Checks how an animation file is found whatever the case of its name, and how it is read up to a
 * size limit. Each test makes its own files in a scratch directory, so the spellings on disk are
 * known exactly.
 */
#include "player/file_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/scratch_directory.h"

namespace jorkki::anim {
namespace {

namespace fs = std::filesystem;

class FileLookup : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "sub"); }
  void touch(const fs::path& name, const std::string& text = "x") {
    std::ofstream(dir_ / name) << text;
  }
  jorkki::testing::ScratchDirectory scratch_;
  // Has to stay below scratch_: members are initialised in the order of declaration, and this one
  // calls scratch_.path().
  const fs::path& dir_ = scratch_.path();
};

TEST_F(FileLookup, IgnoresTheCaseOfTheNameAsDosDid) {
  touch("anima3.anm");
  touch("sub/Anima1.Anm");
  fs::create_directory(dir_ / "ANIMA2.ANM");  // a directory is no animation
  EXPECT_EQ(findIgnoringCase(dir_, "ANIMA3.ANM"), dir_ / "anima3.anm");
  EXPECT_EQ(findIgnoringCase(dir_, "anima3.anm"), dir_ / "anima3.anm");
  EXPECT_EQ(findIgnoringCase(dir_, "sub/ANIMA1.anm"), dir_ / "sub" / "Anima1.Anm");
  // An absolute name stands for itself, so the directory given beside it does not matter.
  EXPECT_EQ(findIgnoringCase(fs::path("/nowhere"), (dir_ / "ANIMA3.anm").string()),
            dir_ / "anima3.anm");
  EXPECT_EQ(findIgnoringCase(dir_, "anima2.anm"), std::nullopt);
  EXPECT_EQ(findIgnoringCase(dir_, "anima4.anm"), std::nullopt);
  EXPECT_EQ(findIgnoringCase(dir_, ""), std::nullopt);
  EXPECT_EQ(findIgnoringCase(dir_ / "missing", "anima3.anm"), std::nullopt);
}

TEST_F(FileLookup, AnExactMatchWinsOtherwiseTheFirstInByteOrder) {
  touch("a.anm");
  touch("A.ANM");
  touch("A.anm");
  EXPECT_EQ(findIgnoringCase(dir_, "A.anm"), dir_ / "A.anm");
  // No spelling matches exactly here. Capitals come before small letters in byte order, so "A.ANM"
  // precedes both "A.anm" and "a.anm".
  EXPECT_EQ(findIgnoringCase(dir_, "a.ANM"), dir_ / "A.ANM");
}

TEST_F(FileLookup, ReadsNoMoreThanItsLimit) {
  touch("small", "12345");
  EXPECT_EQ(readBounded(dir_ / "small", 5), "12345");
  // The limit is inclusive: five bytes pass a limit of 5, and a limit of 4 throws rather than
  // cutting the text short.
  EXPECT_THROW(readBounded(dir_ / "small", 4), std::runtime_error);
  try {
    readBounded(dir_ / "absent", 100);
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "No such file or directory");
  }
  EXPECT_THROW(readBounded(dir_ / "sub", 100), std::runtime_error);
}

}  // namespace
}  // namespace jorkki::anim
