// The courthouse: the lawyers, the trials and the menu after the acquittal. Every screen is white
// on blue but for the pictures.
#include "scenes/journeys/courthouse_pictures.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

Scene courthouse(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawCourtHouse);
  const std::string answer = ask(
      c, {"SEISOT MADEIRAN OIKEUSTALON PORTAILLA.", "1 = MENEN SISÄÄN", "2 = SISÄÄN MENEN"}, "?");
  // Both word orders say the same: he goes in.
  if (answer == "1" || answer == "2") return Scene::NoLawyer;
  return Scene::Courthouse;
}

Scene noLawyer(Game& game) {
  showMessage(game.console,
              {"SISÄLLÄ OLLAAN.", "MUTTA VOI...", "SINULLAHAN EI OLE EDES ASIANAJAJAA!!!"});
  return Scene::LawyerChoice;
}

Scene lawyerChoice(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawLawyerFaces);
  const std::string answer =
      ask(c, {"KENET OTAT ASIANAJAJAKSESI?", "1 = DUMBON", "2 = VÖRTIN", "3 = JOHN SLIMEY"}, "?");
  if (answer == "1") {
    showMessage(c, {"DUMBO ON NORSU, JA NORSUTHAN EIVÄT VOI OLLA ASIANAJAJIA!"});
    return Scene::LawyerChoice;
  }
  if (answer == "2") return Scene::TrialLost;
  if (answer == "3") return Scene::TrialWon;
  return Scene::LawyerChoice;
}

Scene trialLost(Game& game) {
  Console& c = game.console;
  showMessage(c, {"OLET NYT OIKEUSSALISSA.", "MENET PAIKALLESI ISTUMAAN JA ODOTAT."});
  showMessage(c, {"NYT TUOMARI SAAPUU!!! "});
  showMessage(c, {"TUOMARI PAUKUTTAA NUIJALLA PÖYTÄÄ, JA VÖRTTI MUTUSTAA SALMIAKKIPASTILLEJA.",
                  "ENSIN ON SINUN VUOROSI PUOLUSTAUTUA:"});
  showMessage(c, {"KUN TUOMARI NÄKI VÖRTIN NAAMAN, HÄN REPESI NAURUUN JA SAI SYDÄRIN.",
                  "KUKAAN EI TIEDÄ, MITÄ SINULLE PITÄISI TEHDÄ, JOTEN MADEIRAN TAVAN MUKAAN",
                  "SINUT HEITETÄÄN MEREEN."});
  return Scene::Sea;
}

Scene trialWon(Game& game) {
  Console& c = game.console;
  showMessage(
      c, {"JOHN OLI KALLIS, MUTTA ONNEKSI ON MARTTA-TÄDIN PERINTÖ =)", "OLET NYT OIKEUSSALISSA."});
  showMessage(
      c, {"NYT TUOMARI TULEE.", "TUOMARI PAUKUTTAA NUIJALLA PÖYTÄÄ, JA JOHN TUTKII PAPEREITAAN.",
          "ENSIN ON SINUN VUOROSI PUOLUSTAUTUA."});
  showMessage(
      c, {"john - ASIAKKAANI TOIMI HETKELLISEN MIELENHÄIRIÖN VALLASSA!", "jury - EI SYYLLINEN."});
  showMessage(c, {"SE OLI SIINÄ!!!", "JOHN SLIMEY PELASTI SINUT!!!",
                  "PERINNÖSTÄ ON VIELÄ JÄLJELLÄ 100.000 mk."});
  return Scene::AfterTrialMenu;
}

Scene afterTrialMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {"MITÄS NYT? AURINKORASVA ON YHÄ OSTAMATTA.", "1 = MENET USA:AN", "2 = MENET KIINAAN",
           "3 = MENET MADEIRAN UIMARANNALLE", "4 = MENET SVEITSIIN", "5 = MENET VENÄJÄLLE",
           "6 = lopetat pelin..."},
          "AND, WHATS YOUR CHOICE? ");
  if (answer == "1") return Scene::Usa;
  if (answer == "2") return Scene::SecondFlight;  // the plane that lands in China
  if (answer == "3") return Scene::Beach;
  if (answer == "4") return Scene::Switzerland;
  if (answer == "5") return Scene::FlightToRussia;
  if (answer == "6") return Scene::Farewell;
  return Scene::AfterTrialMenu;
}

}  // namespace

void addCourthouseScenes(SceneTable& table) {
  table.add(Scene::Courthouse, courthouse);
  table.add(Scene::NoLawyer, noLawyer);
  table.add(Scene::LawyerChoice, lawyerChoice);
  table.add(Scene::TrialLost, trialLost);
  table.add(Scene::TrialWon, trialWon);
  table.add(Scene::AfterTrialMenu, afterTrialMenu);
}

}  // namespace jorkki
