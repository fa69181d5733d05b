// The plain front end's own words in the game's language, in each language the game has.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "console/console.h"
#include "frontends/plain/plain_display.h"
#include "scenes/line_pictures.h"

namespace jorkki {
namespace {

TEST(PlainTranslated, TheWaitThePicturesAndTheAnimationsAreToldInTheGamesLanguage) {
  for (const Catalog& catalog : builtInCatalogs()) {
    const auto tr = [&](std::string_view finnish) {
      return std::string(translated(&catalog, finnish));
    };
    std::istringstream in("\n");
    std::ostringstream out;
    PlainDisplay display{in, out, PlainOptions{.realTime = false}};
    display.setCatalog(&catalog);
    ScriptedRandom random;
    AnnouncingCommandRunner runner{display};
    Console console{display, random, runner};
    console.setCatalog(&catalog);
    console.runExternal("PLAY anima1.anm");
    drawPoliceCar(console);
    console.waitKeyOrSeconds(0);
    console.setScreenMode(0);
    console.runExternal("PLAY ANIMA3.ANM");
    EXPECT_EQ(out.str(), tr("Animaatio: alku.") + "\n" + tr("Kuva: poliisiauto.") + "\n" +
                             tr("Paina Enteriä.") + "\n" + tr("Animaatio: loppu.") + "\n")
        << catalog.language;
    EXPECT_EQ(announcementFor("PLAY anima2.anm", &catalog), tr("Animaatio: kuolema."));
    EXPECT_EQ(announcementFor("PLAY other.anm", &catalog),
              withPiece(tr("Animaatio: %s."), "other.anm"));
    for (std::string_view word : {"Animaatio: alku.", "Kuva: poliisiauto.", "Paina Enteriä."}) {
      EXPECT_NE(tr(word), word) << catalog.language << ": " << word << " left in Finnish";
    }
  }
  EXPECT_EQ(announcementFor("PLAY other.anm"), "Animaatio: other.anm.");
}

}  // namespace
}  // namespace jorkki
