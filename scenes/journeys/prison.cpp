// The prison cell and the ways out of it. The police car brings him in and, after the night,
// takes him to the court; the escape ideas all end back at the cell question.
#include "scenes/line_pictures.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

Scene prisonCell(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  drawPoliceCar(c);
  return Scene::CellQuestion;
}

Scene cellQuestion(Game& game) {
  Console& c = game.console;
  // On arrival this leaves the police car's graphics; on every later visit the screen is in
  // text mode already and the switch only clears it.
  c.setScreenMode(0);
  c.setColor(15, 1);
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("ISTUT SELLISI SÄNGYN LAIDALLA JA TUNNET ITSESI SYYLLISEKSI."), N_("YRITÄTKÖ PAKOA?"),
           N_("1 = EHDOTTOMASTI, TOTTAKAI!!!"), N_("2 = en")},
          N_("MITEN ON?  "));
  if (answer == "1") return Scene::EscapePlan;
  if (answer == "2") return Scene::NightInCell;
  return Scene::CellQuestion;
}

Scene nightInCell(Game& game) {
  Console& c = game.console;
  // No clear: the reply stands under the typed answer for a second, or until a key.
  c.printLine(N_("NO ÄLÄ..."));
  c.waitKeyOrSeconds(1);
  showMessage(c, {N_("VIEREISESSÄ SELLISSÄ ISTUVA ESPANJALAINEN ODOTTAA MYÖS TUOMIOTAAN."),
                  N_("TE JUTTELETTE KOKO ILLAN JA TEISTÄ TULEE HYVÄT KAVERIT."),
                  N_("ESPANJALAISEN NIMI ON RODRIQUE EL PASO."),
                  N_("HÄN ISTUU LINNASSA, KOSKA MURHASI KOKO PERHEENSÄ."),
                  N_("-EN KADU MITÄÄN, PAITSI SITÄ TALOPALOA. SE OLI MELKOISEN KUUMA JUTTU."),
                  N_("NÄIN SANOI RODRIQUE ITSE.")});
  showMessage(c, {N_("VIETÄT YÖN PUTKASSA, JA SEURAAVANA PÄIVÄNÄ:")});
  c.clearScreen();
  c.setColor(4);  // on the blue the cell question left
  // TRANSLATORS: the day's name and its underline of asterisks, as long as the name.
  printLines(c, {N_("              TUOMIOPÄIVÄ"), N_("              ***********"), ""});
  c.setColor(15);
  c.printLine(N_("NYT MATKAAT POLIISIAUTON KYYDISSÄ OIKEUSTALOLLE."));
  waitKey(c);
  c.clearScreen();
  drawPoliceCar(c);
  c.setScreenMode(0);
  return Scene::Courthouse;
}

Scene escapePlan(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("MITENKÄ PAKENET?"), N_("1 = KAIVAN TUNNELIN LATTIASTA"),
           N_("2 = TAPAN VARTIJAN JA ANASTAN AVAIMET"), N_("3 = LOPETAN PELIN")},
          N_("MIKÄS PANNAAN?  "));
  if (answer == "1") return Scene::EscapeTunnel;
  if (answer == "2") return Scene::EscapeGuard;
  if (answer == "3") return Scene::GameOver;
  return Scene::EscapePlan;
}

/// The prison in cross-section, drawn on rows 15 to 24. The lake's row is printed on row 24, so
/// its line break scrolls the whole picture up by one row.
void drawUnderThePrison(Console& c) {
  c.setColor(7);
  printAt(c, 15, 56, "███");
  solidRows(c, 16, 19, 50, 16);
  // The blanks between the windows are grey on grey: the wall.
  c.setColor(14, 7);
  printAt(c, 15, 57, "■");
  printAt(c, 17, 51, "■ ■ ■ ■ ■ ■ ■");
  c.setColor(0);
  printAt(c, 19, 52, "▄");
  c.setColor(8, 1);
  solidRows(c, 20, 21, 47, 22);
  c.setColor(7, 1);
  solidRows(c, 22, 23, 47, 22);
  c.setColor(9);
  printAt(c, 24, 47, repeated("█", 22));
}

Scene escapeTunnel(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawUnderThePrison);
  printLines(c, {N_("LATTIA ON BETONIA."), N_("BETONIN ALLA ON KALLIOTA."),
                 N_("KALLION ALLA ON MAANALAINEN JÄRVI."), N_("ELI:"),
                 N_("TÄTÄ KAUTTA ET PÄÄSE PAKOON.")});
  waitKey(c);
  return Scene::CellQuestion;
}

Scene escapeGuard(Game& game) {
  showMessage(game.console, {N_("TÄMÄ ON KOKO PERHEEN PELI, JA SITÄ PAITSI VARTIJA ON LOMALLA.")});
  return Scene::CellQuestion;
}

}  // namespace

void addPrisonScenes(SceneTable& table) {
  table.add(Scene::PrisonCell, prisonCell);
  table.add(Scene::CellQuestion, cellQuestion);
  table.add(Scene::NightInCell, nightInCell);
  table.add(Scene::EscapePlan, escapePlan);
  table.add(Scene::EscapeTunnel, escapeTunnel);
  table.add(Scene::EscapeGuard, escapeGuard);
}

}  // namespace jorkki
