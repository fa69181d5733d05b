// The courthouse: the lawyers, the trials and the menu after the acquittal. Every screen is white
// on blue but for the pictures.
#include "scenes/journeys/courthouse_pictures.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

// Like the other scenes here, it tells where the story goes through the Scene it returns and
// leaves game.state alone, so no answer given at the courthouse is remembered.
Scene courthouse(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawCourtHouse);
  const std::string answer = ask(c,
                                 {N_("SEISOT MADEIRAN OIKEUSTALON PORTAILLA."),
                                  N_("1 = MENEN SISÄÄN"), N_("2 = SISÄÄN MENEN")},
                                 "?");
  // Both word orders say the same: he goes in.
  if (answer == "1" || answer == "2") return Scene::NoLawyer;
  // Any other answer, an empty line included, names this same scene, so the picture and the
  // question come again.
  return Scene::Courthouse;
}

// There is nothing to choose here: the message always leads to the choice of lawyer.
Scene noLawyer(Game& game) {
  showMessage(game.console, {N_("SISÄLLÄ OLLAAN."), N_("MUTTA VOI..."),
                             N_("SINULLAHAN EI OLE EDES ASIANAJAJAA!!!")});
  return Scene::LawyerChoice;
}

// The lawyer alone decides the verdict: 2 loses the trial and 3 wins it, and neither trial asks
// the player anything.
Scene lawyerChoice(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawLawyerFaces);
  const std::string answer = ask(c,
                                 {N_("KENET OTAT ASIANAJAJAKSESI?"), N_("1 = DUMBON"),
                                  N_("2 = VÖRTIN"), N_("3 = JOHN SLIMEY")},
                                 "?");
  if (answer == "1") {
    // The elephant is on offer but can't be hired: after the refusal the same question returns.
    showMessage(c, {N_("DUMBO ON NORSU, JA NORSUTHAN EIVÄT VOI OLLA ASIANAJAJIA!")});
    return Scene::LawyerChoice;
  }
  if (answer == "2") return Scene::TrialLost;
  if (answer == "3") return Scene::TrialWon;
  return Scene::LawyerChoice;
}

Scene trialLost(Game& game) {
  Console& c = game.console;
  showMessage(c, {N_("OLET NYT OIKEUSSALISSA."), N_("MENET PAIKALLESI ISTUMAAN JA ODOTAT.")});
  showMessage(c, {N_("NYT TUOMARI SAAPUU!!! ")});
  showMessage(c, {N_("TUOMARI PAUKUTTAA NUIJALLA PÖYTÄÄ, JA VÖRTTI MUTUSTAA SALMIAKKIPASTILLEJA."),
                  N_("ENSIN ON SINUN VUOROSI PUOLUSTAUTUA:")});
  showMessage(c, {N_("KUN TUOMARI NÄKI VÖRTIN NAAMAN, HÄN REPESI NAURUUN JA SAI SYDÄRIN."),
                  N_("KUKAAN EI TIEDÄ, MITÄ SINULLE PITÄISI TEHDÄ, JOTEN MADEIRAN TAVAN MUKAAN"),
                  N_("SINUT HEITETÄÄN MEREEN.")});
  // Losing leaves the courthouse for good without passing the menu that follows an acquittal.
  return Scene::Sea;
}

// Among the courthouse scenes, this is the only one that leads on to AfterTrialMenu.
Scene trialWon(Game& game) {
  Console& c = game.console;
  showMessage(c, {N_("JOHN OLI KALLIS, MUTTA ONNEKSI ON MARTTA-TÄDIN PERINTÖ =)"),
                  N_("OLET NYT OIKEUSSALISSA.")});
  showMessage(c, {N_("NYT TUOMARI TULEE."),
                  N_("TUOMARI PAUKUTTAA NUIJALLA PÖYTÄÄ, JA JOHN TUTKII PAPEREITAAN."),
                  N_("ENSIN ON SINUN VUOROSI PUOLUSTAUTUA.")});
  showMessage(c, {N_("john - ASIAKKAANI TOIMI HETKELLISEN MIELENHÄIRIÖN VALLASSA!"),
                  N_("jury - EI SYYLLINEN.")});
  showMessage(c, {N_("SE OLI SIINÄ!!!"), N_("JOHN SLIMEY PELASTI SINUT!!!"),
                  N_("PERINNÖSTÄ ON VIELÄ JÄLJELLÄ 100.000 mk.")});
  return Scene::AfterTrialMenu;
}

// Sets no colours of its own, so the menu relies on those already in force.
Scene afterTrialMenu(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("MITÄS NYT? AURINKORASVA ON YHÄ OSTAMATTA."), N_("1 = MENET USA:AN"),
           N_("2 = MENET KIINAAN"), N_("3 = MENET MADEIRAN UIMARANNALLE"),
           N_("4 = MENET SVEITSIIN"), N_("5 = MENET VENÄJÄLLE"), N_("6 = lopetat pelin...")},
          N_("AND, WHATS YOUR CHOICE? "));
  // The digits here and those in the menu texts are tied only by hand: reordering the choices
  // means changing both.
  if (answer == "1") return Scene::Usa;
  if (answer == "2") return Scene::SecondFlight;  // the plane that lands in China
  if (answer == "3") return Scene::Beach;
  if (answer == "4") return Scene::Switzerland;
  if (answer == "5") return Scene::FlightToRussia;
  // Quitting here goes to Farewell, while the quit choices on the flight to Switzerland and in the
  // prison go to GameOver.
  if (answer == "6") return Scene::Farewell;
  return Scene::AfterTrialMenu;
}

}  // namespace

// The scene functions are local to this file, so the table is the way to reach them. A new scene
// needs a line here as well as its function. Destinations such as Sea, Usa and Farewell are
// returned above but not registered here.
void addCourthouseScenes(SceneTable& table) {
  table.add(Scene::Courthouse, courthouse);
  table.add(Scene::NoLawyer, noLawyer);
  table.add(Scene::LawyerChoice, lawyerChoice);
  table.add(Scene::TrialLost, trialLost);
  table.add(Scene::TrialWon, trialWon);
  table.add(Scene::AfterTrialMenu, afterTrialMenu);
}

}  // namespace jorkki
