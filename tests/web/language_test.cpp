// The page's language: the game, its text for a screen reader and PLAY's files follow it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontends/web/web_game.h"
#include "tests/web/fake_host.h"

namespace jorkki {
namespace {

std::vector<std::string> namesOf(const std::vector<anim::EmbeddedFile>& files) {
  std::vector<std::string> names;
  for (const anim::EmbeddedFile& file : files) names.emplace_back(file.name);
  return names;
}

// A language's folder replaces the game's own files as a whole, not file by file: "en" has no
// ANIMA3.ANM here and gets none. The folder is cut from the names, so PLAY ANIMA1.ANM works alike
// in each language.
TEST(WebLanguage, PlayFindsTheLanguagesOwnFolderElseTheGamesOwnFiles) {
  // The bytes are only labels that tell which copy was chosen, since both intros end up with the
  // same name. The "sv" file must not turn up among the game's own.
  const std::vector<anim::EmbeddedFile> packed = {
      {"anima1.anm", "fi1"}, {"ANIMA3.ANM", "fi3"}, {"en/anima1.anm", "en1"}, {"sv/x/y.anm", "z"}};
  struct Case {
    std::string language;
    std::vector<std::string> names;
    std::string firstBytes;
  };
  const Case cases[] = {
      {"fi", {"anima1.anm", "ANIMA3.ANM"}, "fi1"},
      {"en", {"anima1.anm"}, "en1"},
      {"de", {"anima1.anm", "ANIMA3.ANM"}, "fi1"},  // a language with no folder of its own
  };
  for (const Case& c : cases) {
    const std::vector<anim::EmbeddedFile> found = animationsFor(c.language, packed);
    EXPECT_EQ(namesOf(found), c.names) << c.language;
    // Stops the test before found[0] is read from an empty list.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].bytes, c.firstBytes) << c.language;
  }
}

std::string dataFile(const std::string& name) {
  std::ifstream in(std::string(JORKKI_DATA_SOURCE_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WebLanguage, TheEnglishGamePlaysItsOwnAnimationAndSpeaksEnglish) {
  // The Finnish intro is broken here, so only the English folder's plays without a complaint.
  const std::string english = dataFile("en/anima1.anm");
  ASSERT_FALSE(english.empty());
  const std::vector<anim::EmbeddedFile> packed = {{"anima1.anm", "not an animation"},
                                                  {"en/anima1.anm", english}};
  struct Case {
    std::string language;
    std::string firstLine;
    bool complaint;
  };
  const Case cases[] = {{"en", "Animation: intro.", false}, {"fi", "Animaatio: alku.", true}};
  for (const Case& c : cases) {
    const Catalog* catalog = findCatalog(c.language);
    const auto played = testing::playIntroAndGoodbye(
        {.seed = 1,
         .journal = {},
         .animations = packed,
         .say = {},
         .catalog = catalog ? std::optional<Catalog>(*catalog) : std::nullopt});
    ASSERT_GE(played.told.size(), 2U);
    EXPECT_EQ(played.told[1], c.firstLine);  // after the wait it is, "<animation>"
    EXPECT_EQ(!played.said.empty(), c.complaint) << c.language;
  }
}

}  // namespace
}  // namespace jorkki
