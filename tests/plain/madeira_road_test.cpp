// The whole program played line by line from a script file: its transcript holds the game's
// texts, in order, and nothing of a screen (no escape sequences, no pictures).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "console/console.h"
#include "frontends/plain/plain_display.h"
#include "scenes/game.h"
#include "shell/game_loop.h"

namespace jorkki {
namespace {

std::string playScript(const std::string& name, double farewellDraw, int& status) {
  std::ifstream script(std::string(JORKKI_PLAIN_ROADS) + "/" + name);
  EXPECT_TRUE(script) << name;
  std::ostringstream transcript;
  PlainDisplay display(script, transcript, PlainOptions{.realTime = false, .echoAnswers = true});
  AnnouncingCommandRunner runner(display);
  ScriptedRandom random;
  random.push(farewellDraw);
  Console console(display, random, runner);
  Game game{console, {}};
  status = playGame(game);
  display.finish();
  return transcript.str();
}

TEST(PlainRoad, ThroughMadeiraToADeathTheGameOverQuestionAndTheFarewell) {
  int status = -1;
  // 0.05 draws the first farewell message.
  const std::string transcript = playScript("madeira_to_game_over_and_farewell.txt", 0.05, status);
  EXPECT_EQ(status, 0);
  const char* inOrder[] = {
      "Animaatio: alku.\n",
      // The title screen's boxes one at a time, the rules under their headings a gap.
      "Jorkki Pölhölläinen:\nAurinkorasvaretki\n\nJorkki on lähtenyt\n",
      "\nja mene Suomeen!\n\nValikko\n\n1 = Aloita peli\n",
      "\nEnter.\n\nPajupillipaja\n\n?1\n",
      "\nOLET UIMARANNALLA. AURINKO PAISTAA JA POLTTAA IHOASI KUIN KUUMA SILITYSRAUTA.\n",
      "\n4 = HEI HEI! TERVETULOA UUDELLEEN\nMIKÄ ON VALINTASI? 3\n",
      "\nOSTAT PURKIN JOTAIN ULKOMAISTA MÖNJÄÄ JA HIEROT SITÄ NAHKAASI.\n",
      // Back on the beach, drawn anew: told anew.
      "\nPaina Enteriä.\nOLET UIMARANNALLA.",
      "\nMIKÄ ON VALINTASI? 1\n",
      "\nOLET MERESSÄ. OLET UINUT JO KAUAS ULAPALLE JA OLET ELÄMÄSI KUNNOSSA!\n",
      // An answer the sea does not offer draws the whole sea again.
      "\n3 = PORSKUTTELET YMPÄRIINSÄ\n? 9\nOLET MERESSÄ.",
      "\n3 = PORSKUTTELET YMPÄRIINSÄ\n? 2\n",
      "\nMIKÄ ON VALINTASI? 4\nAnimaatio: kuolema.\nGAME OVER !\n",
      "\n2 = PELAA UUDESTAAN MYÖHEMMIN\n?2\n",
      "\nPoliisi ja Postikuski ovat ystäviämme!\n",
  };
  std::size_t at = 0;
  for (const char* text : inOrder) {
    const std::size_t found = transcript.find(text, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << text << "\n"
                                        << transcript;
    at = found;
  }
  EXPECT_EQ(transcript.find('\x1b'), std::string::npos) << transcript;
  for (const char* glyph : {"█", "▀", "▄", "░", "─"}) {
    EXPECT_EQ(transcript.find(glyph), std::string::npos) << glyph << "\n" << transcript;
  }
}

// The road the package's own test types into the installed game (debian/tests).
TEST(PlainRoad, TheWinningRoadAsAPlayerTypesItEndsInFinland) {
  int status = -1;
  const std::string transcript = playScript("winning_road.txt", 0.05, status);
  EXPECT_EQ(status, 0);
  const std::size_t bought = transcript.find("OSTIT PIRKKA-AURINKOVOIDETTA");
  ASSERT_NE(bought, std::string::npos) << transcript;
  EXPECT_NE(transcript.find("PELI ON NYT PELATTU LÄPI!", bought), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("pajupilli@example.com", bought), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("GAME OVER"), std::string::npos) << transcript;
}

}  // namespace
}  // namespace jorkki
