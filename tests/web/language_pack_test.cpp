// The browser's language packs: the one the build makes reads back as the built-in tables and
// the language's animations, a cut or damaged one is refused with a reason, and the game plays
// the pack's language.
#include "console/language_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/web/web_game.h"
#include "journal/story_version.h"
#include "tests/web/fake_host.h"

namespace jorkki {
namespace {

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string englishPack() { return fileBytes(JORKKI_LANGUAGE_PACK_DIR "/lang-en.bin"); }

const Catalog& builtInEnglish() {
  for (const Catalog& catalog : builtInCatalogs()) {
    if (catalog.language == "en") return catalog;
  }
  throw std::logic_error("no English built in");
}

/// `bytes` with its hash made right again, as a pack damaged before it was sealed.
std::string resealed(std::string bytes) {
  const std::uint32_t hash = languagePackHash(std::string_view(bytes).substr(12));
  for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<char>((hash >> (8 * i)) & 0xFF);
  return bytes;
}

// Where the pack's language code begins: after the magic, the hash and the version.
const std::size_t kCodeAt = 12 + 4 + storyVersion().size();

TEST(LanguagePack, TheBuildsPackHoldsTheBuiltInTablesAndTheLanguagesAnimations) {
  std::string error;
  const std::optional<LanguagePack> pack = readLanguagePack(englishPack(), error);
  ASSERT_TRUE(pack.has_value()) << error;
  EXPECT_EQ(pack->language, "en");
  EXPECT_EQ(pack->version, storyVersion());
  const Catalog& builtIn = builtInEnglish();
  ASSERT_EQ(pack->entries.size(), builtIn.entries.size());
  for (std::size_t i = 0; i < builtIn.entries.size(); ++i) {
    EXPECT_EQ(pack->entries[i].context, builtIn.entries[i].context);
    EXPECT_EQ(pack->entries[i].original, builtIn.entries[i].original);
    EXPECT_EQ(pack->entries[i].translation, builtIn.entries[i].translation);
  }
  std::vector<std::string> names;
  for (const PackedFile& file : pack->files) {
    names.emplace_back(file.name);
    EXPECT_EQ(file.bytes,
              fileBytes(std::string(JORKKI_DATA_SOURCE_DIR) + "/" + std::string(file.name)));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"en/ANIMA3.ANM", "en/anima1.anm", "en/anima2.anm"}));
}

TEST(LanguagePack, ACutOrDamagedPackIsRefusedWithItsReason) {
  const std::string good = englishPack();
  ASSERT_GT(good.size(), 100u);
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x20;
  std::string hugeCount = good;  // the entry count, just after the code "en"
  for (std::size_t i = 0; i < 4; ++i) hugeCount[kCodeAt + 6 + i] = '\xff';
  std::string shortCode = good;  // the code's length one less: every later field shifted
  shortCode[kCodeAt] = 1;
  struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
  };
  const Case cases[] = {
      {"empty", "", "not a language pack"},
      {"something else", "<!doctype html><p>Not found", "not a language pack"},
      {"cut in the header", good.substr(0, 10), "the language pack is cut short"},
      {"cut in the middle", good.substr(0, good.size() / 2),
       "the language pack is cut short or damaged"},
      {"cut by one byte", good.substr(0, good.size() - 1),
       "the language pack is cut short or damaged"},
      {"a byte changed", flipped, "the language pack is cut short or damaged"},
      {"a count past its end", resealed(hugeCount), "the language pack is damaged"},
      {"fields shifted", resealed(shortCode), "the language pack is damaged"},
      {"more after its end", resealed(good + "x"), "the language pack is damaged"},
      {"too large", good + std::string(kLanguagePackMaxBytes, '\0'),
       "the language pack is too large"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(readLanguagePack(c.bytes, error).has_value()) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
}

TEST(LanguagePack, OnlyAPackOfTheLanguageAskedForAndOfThisStoryIsTaken) {
  const std::string good = englishPack();
  std::string swedish = good;
  swedish.replace(kCodeAt + 4, 2, "sv");
  std::string older = good;
  older[kCodeAt - 1] ^= 1;  // the version's last character
  struct Case {
    const char* what;
    std::string asked;
    std::optional<std::string> pack;
    std::string rejected;  // empty: the pack is taken
  };
  const Case cases[] = {
      {"English", "en", good, ""},
      {"Finnish, a pack or none", "fi", good, ""},
      {"Finnish by default", "", std::nullopt, ""},
      {"no pack", "en", std::nullopt, "no language pack was given for the language asked for"},
      {"a language the build lacks", "xx", std::nullopt,
       "no language pack was given for the language asked for"},
      {"the pack of another language", "sv", good,
       "the language pack is of another language than the one asked for"},
      {"a pack whose code was changed", "en", resealed(swedish),
       "the language pack is of another language than the one asked for"},
      {"a pack of another build", "en", resealed(older),
       "the language pack was made for another version of the game"},
      {"not a pack", "en", "<!doctype html>", "not a language pack"},
  };
  for (const Case& c : cases) {
    const PageLanguage language = languageOfPage(c.asked, c.pack, storyVersion());
    EXPECT_EQ(language.rejected, c.rejected) << c.what;
    const bool english = c.rejected.empty() && c.asked == "en";
    EXPECT_EQ(language.pack.has_value(), english) << c.what;
  }
}

TEST(LanguagePack, TheGamePlaysThePacksLanguageAndAnimations) {
  std::string error;
  const std::optional<LanguagePack> pack = readLanguagePack(englishPack(), error);
  ASSERT_TRUE(pack.has_value()) << error;
  // The game's own intro is broken here: only the pack's plays without a complaint.
  BrowserGame game{.seed = 1,
                   .journal = {},
                   .animations = {{"anima1.anm", "not an animation"}},
                   .say = {},
                   .catalog = std::nullopt};
  useLanguagePack(*pack, game);
  ASSERT_TRUE(game.catalog.has_value());
  EXPECT_EQ(game.catalog->entries.data(), pack->entries.data());  // the pack's, not built in
  const auto played = testing::playIntroAndGoodbye(std::move(game));
  ASSERT_GE(played.told.size(), 2U);
  EXPECT_EQ(played.told[1], "Animation: intro.");  // after the wait it is, "<animation>"
  EXPECT_TRUE(played.said.empty()) << played.said.front();
  EXPECT_TRUE(std::any_of(played.told.begin(), played.told.end(), [](const std::string& line) {
    return line.find("1 = Start game") != std::string::npos;
  }));
}

}  // namespace
}  // namespace jorkki
