// The hotel toilet, hub of the island: the bowl, the mirror, the hand dryer with its note, the
// graffiti wall with room for the player's own message, and the chess trip. Once he has stood
// at the wall, the menus come back without the picture and their door leads straight out.
#include "scenes/madeira/madeira_pictures.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

// Shared by toilet and toiletAgain, which give the numbers different targets: 4 asks where to go
// in the first and leads straight to the beach in the second. Renumbering a choice means changing
// both callers.
std::string askToiletMenu(Console& c) {
  return ask(c,
             {N_("OLET VESSASSA."), N_("1 = TEET TARPEESI"), N_("2 = KATSELET YMPÄRILLESI"),
              N_("3 = PELAAT SHAKKIA"), N_("4 = POIS")},
             N_("MIKÄ NÄISTÄ?  "));
}

// Shared by lookAround and lookAroundAgain. It returns the typed line unchecked; each caller picks
// the scene and handles unknown input by returning itself.
std::string askLookAroundMenu(Console& c) {
  return ask(c,
             {N_("NÄET PEILIN, PYTYN, KÄSIENKUIVAAJAN, OVEN JA SEINILLÄ SOTKUJA."),
              N_("1 = KATSOT PEILIÄ"), N_("2 = KÄYTÄT PYTTYÄ"), N_("3 = KÄYTÄT KÄSIENKUIVAAJAA"),
              N_("4 = MENET OVESTA"), N_("5 = KATSOT SEINÄ SOTKUJA")},
             N_("MIKÄPÄ NOISTA?  "));
}

// Leaves the next scene to the caller: lookAround stays where it is, while lookAroundAgain moves
// back to lookAround.
void showMirror(Console& c) { showMessage(c, {N_("SENKIN ITSERAKAS PASKIAINEN!")}); }

Scene toilet(Game& game) {
  Console& c = game.console;
  // drawToilet paints in the colours in force and the heap and the wall use others, so white on
  // blue is set here, before the clearing fills the screen with it.
  c.setColor(15, 1);
  c.clearScreen();
  drawToilet(c);
  // The picture ends on row 20; the menu goes to the top left, beside and above it.
  c.locate(1, 1);
  const std::string answer = askToiletMenu(c);
  if (answer == "1") return Scene::DoBusiness;
  if (answer == "2") return Scene::LookAround;
  if (answer == "4") return Scene::LeaveToilet;
  if (answer == "3") return Scene::ChessQuestion;
  return Scene::Toilet;
}

// Asked after the first toilet menu only; toiletAgain skips it. It sets no colours and keeps the
// white on blue that toilet chose.
Scene leaveToilet(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {N_("MINNE POIS?"), N_("1 = POIS PELISTÄ"),
                                  N_("2 = POIS VESSASTA"), N_("3 = POIS HOTELLISTA")},
                                 N_("MINNE SIIS? "));
  if (answer == "1") return Scene::Farewell;
  if (answer == "2") return Scene::Hotel;
  if (answer == "3") return Scene::Beach;
  return Scene::LeaveToilet;
}

// Both toilet menus lead here, but declining returns to Scene::Toilet, so a player who came from
// toiletAgain gets the picture and the first menu back.
Scene chessQuestion(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("SINULLA EI OLE MUKANASI SHAKKILAUTAA EIKÄ NAPPULOITA."),
           N_("HALUAISITKO LÄHTEÄ OSTAMAAN NE?"), N_("1 = JOO"), N_("2 = EIPÄ TARVII")},
          "?");
  if (answer == "1") return Scene::ChessDepartment;
  if (answer == "2") return Scene::Toilet;
  return Scene::ChessQuestion;
}

// Four messages in a row without a choice. The purchase is not stored, so choosing chess again
// later starts once more with the missing board.
Scene chessDepartment(Game& game) {
  Console& c = game.console;
  showMessage(c, {N_("KÄVELET KOHTI TAVARATALON SHAKKIOSASTOA.")});
  showMessage(c, {N_("OLET SHAKKIOSASTOLLA."), N_("OSTAT SHAKKILAUDAN JA NAPPULAT.")});
  showMessage(c, {N_("PELAAT SHAKKIA")});
  showMessage(c, {N_("LOPETAT SHAKIN PELAAMISEN JA PALAAT TAKAISIN UIMARANNALLE.")});
  return Scene::Beach;
}

// The deadly outcome and the two harmless ones share this screen and differ in their text; the
// caller decides whether the game goes on.
void showBusinessOutcome(Console& c, std::string_view text) {
  pictureScreen(c, drawHeap);
  c.printLine(text);
  waitKey(c);
}

// Tests for the deadly meal first and returns from there, so the random outcome is drawn only for
// a player who survives. Survivors go to Scene::Toilet, whichever menu they came from.
Scene doBusiness(Game& game) {
  Console& c = game.console;
  const GameState& state = game.state;
  // The restaurant's food kills only until he has once chosen to play again at once.
  if (state.gameOverAnswer != "1" && state.ateAtRestaurant()) {
    showBusinessOutcome(
        c, N_("TEET TARPEESI JA SITÄ TULEE KUIN SAAVISTA! KIPU HELPOTTAA, MUTTA KUOLET HAJUUN."));
    return Scene::GameOver;
  }
  c.seedRandomFromClock();
  // Doubling and truncating splits the unit range in half: 0.3 gives 0.6, then 0, then outcome 1;
  // 0.7 gives 1.4, then 1, then outcome 2.
  const int outcome = static_cast<int>(2 * c.randomUnit()) + 1;
  showBusinessOutcome(c, outcome == 1 ? N_("TEET TARPEESI JA HUOMAAT, ETTÄ SINULLA ON UMMETUS.")
                                      : N_("TEET TARPEESI JA HUOMAAT, ETTÄ SINULLA ON RIPULI."));
  return Scene::Toilet;
}

// After the mirror the remaining comparisons fail and the last return brings this menu back. The
// door shows its message before the beach, unlike the one in lookAroundAgain.
Scene lookAround(Game& game) {
  Console& c = game.console;
  c.setColor(15, 1);
  c.clearScreen();
  drawToilet(c);
  c.locate(1, 1);
  const std::string answer = askLookAroundMenu(c);
  if (answer == "1") showMirror(c);
  if (answer == "2") return Scene::DoBusiness;
  if (answer == "3") return Scene::HandDryer;
  if (answer == "4") {
    showMessage(c, {N_("OVI HEITTI SINUT UIMARANNALLE! :(")});
    return Scene::Beach;
  }
  if (answer == "5") return Scene::GraffitiWall;
  return Scene::LookAround;
}

// Leaving the dryer alone leads to the first toilet menu, also for a player who came from
// lookAroundAgain.
Scene handDryer(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c, {N_("KUIVAAJA ON RIKKI."), N_("1 = KORJAAT SEN"), N_("2 = ETKÄ KORJAA!")}, "?");
  if (answer == "1") return Scene::DryerNote;
  if (answer == "2") return Scene::Toilet;
  return Scene::HandDryer;
}

// The way from the toilet to the journey: it asks nothing and goes on to the airport.
Scene dryerNote(Game& game) {
  Console& c = game.console;
  showMessage(c, {N_("AVAAT KUIVAAJAN JA LÖYDÄT SEN SISÄLTÄ LAPUN."), N_("LAPUSSA LUKEE:"),
                  N_("*MADE IN SWITZERLAND*"),
                  N_("TÄMÄ ILMIÖMÄISEN SELVÄ VIESTI ANTAA SINULLE HULLUN IDEAN,"),
                  N_("NIIN HULLUN, ETTÄ SE VOISI JOPA TOIMIA:"),
                  N_("SINÄ MATKUSTAT NYT SVEITSIIN!!!!!!!!!!!!!!!!!!!!!!!!!")});
  return Scene::Airport;
}

// Shows the graffiti without any message of his, then asks for one. He can come here again through
// lookAround, and a message typed then replaces the earlier one.
Scene graffitiWall(Game& game) {
  Console& c = game.console;
  c.setColor(15, 11);
  c.clearScreen();
  drawGraffiti(c, GraffitiLook::FirstVisit);
  waitKey(c);
  return Scene::WallMessageQuestion;
}

/// The wall with his message under the graffiti: a message too long for row 12 starts on row 13
/// (the fit rule), and the graffiti written afterwards cover whatever of it reaches their cells.
void drawWrittenWall(Console& c, const std::string& message, GraffitiLook look) {
  c.setColor(15, 11);
  c.clearScreen();
  c.setColor(5, 11);
  c.locate(12, 40);
  c.printLine(Verbatim{message});
  c.setColor(15, 11);
  drawGraffiti(c, look);
}

Scene wallMessageQuestion(Game& game) {
  Console& c = game.console;
  // graffitiWall leaves the wall's background in force; the question goes back to white on blue.
  c.setColor(15, 1);
  c.clearScreen();
  const std::string answer =
      ask(c, {N_("KIRJOITATKO OMAN VIESTISI SEINÄLLE?"), N_("1 = JOO"), N_("2 = EN")}, "?");
  // Declining leaves wallMessage as it was, so a message from an earlier visit still shows on the
  // next look at the wall.
  if (answer == "2") return Scene::ToiletAgain;
  if (answer != "1") return Scene::WallMessageQuestion;
  // The request follows on the next row, without clearing.
  c.printLine(N_("NAKUTTELE VIESTISI:"));
  // Kept in the game state and not in a local, because graffitiWallAgain draws it again later.
  game.state.wallMessage = c.inputLine("-");
  drawWrittenWall(c, game.state.wallMessage, GraffitiLook::FirstVisit);
  waitKey(c);
  return Scene::ToiletAgain;
}

// The toilet menu after the wall. Looking around from here leads to the second set of scenes, so
// the wall then appears with his message and without the question.
Scene toiletAgain(Game& game) {
  Console& c = game.console;
  // Both wall scenes that lead here leave the wall's colours in force. lookAroundAgain sets none
  // itself and depends on this line as well.
  c.setColor(15, 1);
  c.clearScreen();
  const std::string answer = askToiletMenu(c);
  if (answer == "1") return Scene::DoBusiness;
  if (answer == "2") return Scene::LookAroundAgain;
  if (answer == "4") return Scene::Beach;
  if (answer == "3") return Scene::ChessQuestion;
  return Scene::ToiletAgain;
}

// Choices 1 to 3 drop him out of the second set of menus: the mirror goes to lookAround, and the
// bowl and the dryer return, if at all, through Scene::Toilet.
Scene lookAroundAgain(Game& game) {
  Console& c = game.console;
  c.clearScreen();  // in the white on blue that the second toilet menu left
  const std::string answer = askLookAroundMenu(c);
  if (answer == "1") {
    showMirror(c);
    return Scene::LookAround;
  }
  if (answer == "2") return Scene::DoBusiness;
  if (answer == "3") return Scene::HandDryer;
  if (answer == "4") return Scene::Beach;
  if (answer == "5") return Scene::GraffitiWallAgain;
  return Scene::LookAroundAgain;
}

// Shows the stored message without asking for a new one and returns to the second menu, so he can
// go back and forth between them without losing it.
Scene graffitiWallAgain(Game& game) {
  Console& c = game.console;
  drawWrittenWall(c, game.state.wallMessage, GraffitiLook::ReturnVisit);
  waitKey(c);
  return Scene::ToiletAgain;
}

}  // namespace

// Pairs each Scene value with its function, which nothing outside this file can name. The menu
// helpers, showMirror, showBusinessOutcome and drawWrittenWall are not scenes and have no entry.
void addToiletScenes(SceneTable& table) {
  table.add(Scene::Toilet, toilet);
  table.add(Scene::LeaveToilet, leaveToilet);
  table.add(Scene::ChessQuestion, chessQuestion);
  table.add(Scene::ChessDepartment, chessDepartment);
  table.add(Scene::DoBusiness, doBusiness);
  table.add(Scene::LookAround, lookAround);
  table.add(Scene::HandDryer, handDryer);
  table.add(Scene::DryerNote, dryerNote);
  table.add(Scene::GraffitiWall, graffitiWall);
  table.add(Scene::WallMessageQuestion, wallMessageQuestion);
  table.add(Scene::ToiletAgain, toiletAgain);
  table.add(Scene::LookAroundAgain, lookAroundAgain);
  table.add(Scene::GraffitiWallAgain, graffitiWallAgain);
}

}  // namespace jorkki
