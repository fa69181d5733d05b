// The plain front end's own words in the game's language.
#include <gtest/gtest.h>

#include <sstream>

#include "console/console.h"
#include "frontends/plain/plain_display.h"
#include "scenes/line_pictures.h"

namespace jorkki {
namespace {

TEST(PlainInEnglish, TheWaitThePicturesAndTheAnimationsAreToldInEnglish) {
  const Catalog* english = findCatalog("en");
  ASSERT_NE(english, nullptr);
  // One empty line, the Enter that answers the only wait below.
  std::istringstream in("\n");
  std::ostringstream out;
  PlainDisplay display{in, out, PlainOptions{.realTime = false, .catalog = english}};
  ScriptedRandom random;
  AnnouncingCommandRunner runner{display};
  Console console{display, random, runner};
  // The display got the catalog through its options; the console is given it separately.
  console.setCatalog(english);
  console.runExternal("PLAY anima1.anm");
  drawPoliceCar(console);
  console.waitKeyOrSeconds(0);
  console.setScreenMode(0);
  // In capitals, while the first was in small letters: both names are recognised.
  console.runExternal("PLAY ANIMA3.ANM");
  EXPECT_EQ(out.str(),
            "[Animation: intro]\n[Picture: police car]\n[Press Enter]\n[Animation: ending]\n");
  EXPECT_EQ(announcementFor("PLAY anima2.anm", english), "[Animation: death]");
  // A file without a title of its own is told by its file name.
  EXPECT_EQ(announcementFor("PLAY other.anm", english), "[Animation: other.anm]");
  // Without a catalog the announcement is in Finnish.
  EXPECT_EQ(announcementFor("PLAY other.anm"), "[Animaatio: other.anm]");
}

}  // namespace
}  // namespace jorkki
