// Switzerland: the talkative man stops Jorkki in the street, asks which language he speaks and
// in either language ends up handing over a plane ticket to China.
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"
#include "scenes/talkative_face.h"

namespace jorkki {
namespace {

/// Both yes-or-no questions take a word all in capitals or all in small letters, nothing else.
bool isEither(const std::string& answer, std::string_view upper, std::string_view lower) {
  return answer == upper || answer == lower;
}

Scene switzerland(Game& game) {
  Console& c = game.console;
  c.setColor(15, 1);
  c.clearScreen();
  c.printLine(N_("SVEITSISSÄ OLLAAN."));
  waitKey(c);
  c.clearScreen();
  // Three blanks before the last word, so that the wrap at column 80 starts row 2 with it.
  c.printLine(
      N_("KULKIESSASI SVEITSIN KATUJA LUOKSESI TULEE MIES, JOKA SELITTÄÄ SULLE SITÄ SUN   TÄTÄ"));
  c.printLine(N_("KUUNNELLAANPA:"));
  drawTalkativeFace(c, kTalkativeManFace);
  waitKey(c);
  return Scene::GermanQuestion;
}

Scene germanQuestion(Game& game) {
  Console& c = game.console;
  c.setColor(4, 1);
  c.clearScreen();
  drawTalkativeFace(c, kTalkativeManFace);
  c.setColor(15, 1);
  c.printLine(N_("äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)"));
  const std::string answer = c.inputLine(N_("sinä -"));
  if (isEither(answer, "JA", "ja")) {
    c.printLine(N_("äijä -SCHADE. ICH SPRECHE NICHT DEUTCH"));
    return Scene::EnglishQuestion;
  }
  if (isEither(answer, "NEIN", "nein")) return Scene::EnglishQuestion;
  return Scene::GermanQuestion;
}

// Nothing is cleared: a wrong answer gets the question again below it, and once the lines reach
// the bottom the text area scrolls, the face with it.
Scene englishQuestion(Game& game) {
  Console& c = game.console;
  c.printLine(N_("äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)"));
  const std::string answer = c.inputLine(N_("sinä -"));
  if (isEither(answer, "YES", "yes")) return Scene::EnglishTalk;
  if (isEither(answer, "NO", "no")) return Scene::FinnishTalk;
  return Scene::EnglishQuestion;
}

/// The chat from row 1 with the face below it, then a key.
Scene chat(Console& c, std::initializer_list<std::string_view> lines) {
  c.clearScreen();
  printLines(c, lines);
  drawTalkativeFace(c, kTalkativeManFace);
  waitKey(c);
  return Scene::ChinaTicket;
}

Scene finnishTalk(Game& game) {
  return chat(game.console,
              {
                  N_("äijä -NOHAN SINÄ SITÄ SUOMEA MONGERRAT."),
                  N_("sinä -JOO."),
                  N_("äijä -HYVÄ, KOSKA MÄ TARVIIN JONKUN, JOLLE JAUHAA SOOPAA."),
                  N_("sinä -NO MÄHÄN OON JUST SELLANEN."),
                  N_("äijä -MIE KUULIN RAATIOSTA, JOTTA KIINAN PRESIDENTTI ON KUOLLU."),
                  N_("sinä -AHAA."),
                  N_("äijä -TÄSSÄ SULLE LENTOLIPPU KIINAAN."),
                  N_("sinä -KIITTI."),
              });
}

Scene englishTalk(Game& game) {
  return chat(game.console,
              {
                  N_("the guy -THATS GOOD COZ I NEED SOMEBODY TO TALK RUBBISH TO."),
                  N_("you -I AM THE ONE."),
                  N_("the guy -I HEARD FROM THE RADIO THAT THE PRESIDENT OF CHINA IS DEAD."),
                  N_("you -UH-HUH."),
                  N_("the guy -THERE YA GO, A TICKET TO CHINA."),
                  N_("you -THANX."),
              });
}

/// The plane ticket in rows 17 to 22, columns 50 to 73, green with its texts in colour.
void drawTicket(Console& c) {
  c.setColor(2);
  solidRows(c, 17, 22, 50, 24);
  c.setColor(0, 2);
  // TRANSLATORS: the ticket's four lines, each on the ticket from column 50: 24 columns at most.
  printAt(c, 18, 50, N_("    STAND BY & FLY!"));
  c.setColor(4);
  printAt(c, 19, 50, N_("flyingticket2china"));
  c.setColor(5);
  printAt(c, 20, 50, N_("umaychancetheticket"));
  c.setColor(14);
  printAt(c, 21, 50, N_("wewishuamerryflight!"));
}

Scene chinaTicket(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawTicket);
  const std::string answer =
      ask(c,
          {N_("1 = MENET KIINAAN"), N_("2 = VAIHDAT LENTOLIPUN RAHAKSI, JA MENETKIN VENÄJÄLLE"),
           N_("3 = ---------∩∩ ∩∩-------------, JA MENETKIN USA:AN")},
          N_("TELL ME WHAT YOU WANT ME TO DO.  "));
  if (answer == "1") return Scene::SecondFlight;
  if (answer == "2") return Scene::FlightToRussia;
  if (answer == "3") return Scene::Usa;
  return Scene::ChinaTicket;
}

}  // namespace

void addSwitzerlandScenes(SceneTable& table) {
  table.add(Scene::Switzerland, switzerland);
  table.add(Scene::GermanQuestion, germanQuestion);
  table.add(Scene::EnglishQuestion, englishQuestion);
  table.add(Scene::FinnishTalk, finnishTalk);
  table.add(Scene::EnglishTalk, englishTalk);
  table.add(Scene::ChinaTicket, chinaTicket);
}

}  // namespace jorkki
