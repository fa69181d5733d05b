// The hotel: its front with three doors, the restaurant with the menu board and the food list,
// the meeting rooms with their corridor and two doors, and the corridor to the toilets.
#include "scenes/madeira/hotel_pictures.h"
#include "scenes/scene_kit.h"
#include "scenes/scene_table.h"

namespace jorkki {
namespace {

// Draws the front first and the question over it afterwards. An answer other than 1 to 4 returns
// Scene::Hotel, which redraws the front and asks again, and so does an empty one.
Scene hotel(Game& game) {
  Console& c = game.console;
  c.clearScreen();  // every way in leaves white on blue
  drawHotelFront(c);
  // drawHotelFront ends in yellow on grey, so without this the question would take on the colours
  // of the windows. The restaurant, the meeting rooms and the toilet corridor set no colours
  // before they print and rely on this line too.
  c.setColor(15, 1);
  // Drawing left the cursor down among the windows; the question belongs at the top, clear of the
  // building that starts on row 18.
  c.locate(1, 1);
  c.printLine(N_("HOTELLIIN ON KOLME OVEA."));
  // The doors are not labelled; the prompt names only the way back.
  const std::string answer = c.inputLine(N_("MIKÄ OVI? (4 = RANNALLE)"));
  if (answer == "1") return Scene::Restaurant;
  if (answer == "2") return Scene::MeetingRooms;
  if (answer == "4") return Scene::Beach;
  if (answer == "3") return Scene::ToiletCorridor;
  return Scene::Hotel;
}

// Answer 2 shows its message and then fails the remaining comparisons, so it ends in the same
// return as a mistyped answer and the menu comes back.
Scene restaurant(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("KÄVELET SISÄÄN JA PÄÄDYT HOTELLIN RAVINTOLAAN."),
           N_("SATUT OLEMAAN AIVAN HIRVEÄN NÄLKÄINEN."), N_("MITÄ TEET?"), N_("1 = KATSOT MENUN"),
           N_("2 = TAPAT KAIKKI"), N_("3 = TILAAT KALAKUKON MUNAVOILLA"), N_("4 = LÄHDET POIS")},
          N_("MITÄPÄ MEINAA MIES/NAIS TEHÄ?  "));
  if (answer == "1") return Scene::MenuBoard;
  if (answer == "2") showMessage(c, {N_("TÄMÄ ON KOKO PERHEEN PELI!!!")});
  if (answer == "3") return Scene::KalakukkoOrder;
  if (answer == "4") return Scene::Hotel;
  return Scene::Restaurant;
}

// Asks nothing: a key leads on to the food list. The board's colours stay in force on the way out,
// which is harmless to foodMenu because it sets its own.
Scene menuBoard(Game& game) {
  Console& c = game.console;
  // Set before clearing, so that the whole screen takes the board's background and not just the
  // cells printed later.
  c.setColor(15, 10);
  c.clearScreen();
  drawMenuLetters(c);
  // The letters end on row 8 with the cursor on row 9; three empty lines bring it to row 12 for
  // the first of the five invitations.
  printLines(c, {"", "", ""});
  c.setColor(10);
  printLines(c, {N_("       PRESS BUTTON TO SEE ALL OUR FOODS&DRINKS!"),
                 N_("       PAINA NAPPIA NIIN NÄET KAIKKI RUOKAMME JA JUOMAMME!"),
                 N_("       TRYCK KNAPPEN FÖR SE ALLA VÅRAN MATAR OCH DRICKAR!"),
                 N_("       DRÜCKEN KNOPF FÜR SEHEN ALLES UNSERE ESSEN UND TRINKEN (?)"),
                 N_("       PRÄSSÄ BUTTONIA TU SII ÖLL AUR FUUDSIT&DRINKSIT, JEE JEE!")});
  waitKey(c);
  return Scene::FoodMenu;
}

/// What a meal does to him: the first lines, a while to let it sink in, then the verdict.
void mealAftermath(Console& c, std::initializer_list<std::string_view> meal, int pauseSeconds,
                   std::string_view verdict) {
  // Clears in the colours in force, so the caller has to leave the food list's colours first.
  c.clearScreen();
  printLines(c, meal);
  // A key cuts this pause short, but the verdict still gets its own waitKey below, so an early key
  // press does not skip it.
  c.waitKeyOrSeconds(pauseSeconds);
  c.printLine(verdict);
  waitKey(c);
}

// Takes one order, stores it in the game state, plays out the meal and puts him back at the hotel
// front. Leaving with 4 goes to the same place without a meal.
Scene foodMenu(Game& game) {
  Console& c = game.console;
  c.setColor(15, 10);
  c.clearScreen();
  drawFoodListHeadings(c);
  c.setColor(10);
  // Counts rows from 7, where the headings leave the cursor: two empty lines put the prices on row
  // 9, four more fill rows 10 to 13, and the choices start on row 14.
  printLines(c, {"", "", N_("* Bread........3$                 * Milk........5$"), "", "", "", ""});
  // The toilet and the walk to Switzerland remember the last line typed here, whatever it was.
  game.state.foodAnswer = ask(c,
                              {N_("1 = Leipä"), N_("2 = Maito"), N_("3 = Kummatkin"),
                               N_("4 = Niuhat on valikoimat: ULOS!")},
                              "?");
  // A reference to the stored line, not a copy. A later visit overwrites it: bread ordered with 1
  // and a second visit left with 4 leave "4" in the state.
  const std::string& answer = game.state.foodAnswer;
  // Has to come before the branches: mealAftermath clears the screen in these colours, and the
  // hotel front expects to be entered in white on blue.
  c.setColor(15, 1);
  if (answer == "1") {
    mealAftermath(c,
                  {N_("LEIPÄ ON HOMEESSA JA SIINÄ KIEMURTELEE PIENIÄ VALKOISIA MATOJA,"),
                   N_("MUTTA UTELIAISUUTTASI SYÖT SEN VIIMEISTÄ MURUA MYÖTEN.")},
                  3, N_("SINULLE TULEE AIKA IKÄVÄ OLO.=("));
  } else if (answer == "2") {
    mealAftermath(c, {N_("MAITO OLI MENNYT PILALLE, MUTTA JOIT SEN TIETÄMÄTTÄSI.")}, 2,
                  N_("ET VOI OIKEIN HYVIN ENÄÄ..."));
  } else if (answer == "3") {
    mealAftermath(c,
                  {N_("LEIPÄ ON HOMEESSA JA MAITO IKIVANHAA, MUTTA SYÖT JA JUOT MAHASI TÄYTEEN.")},
                  2, N_("MUTTA KOHTA KAIKKI TAITAA TULLA ULOS =["));
  } else if (answer != "4") {
    // Reached by input that is none of the four choices. It has already replaced the stored
    // answer, and the list is drawn again.
    return Scene::FoodMenu;
  }
  return Scene::Hotel;
}

Scene kalakukkoOrder(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  printLines(c, {N_("NÄMÄ LUUSERIT EIVÄT OLE IKINÄ EDES KUULLEET KALAKUKOSTA!"),
                 N_("SITÄKIN SUUREMPI SYY PÄÄSTÄ PIKAISESTI SUOMEEN.")});
  // Whatever number he types is thrown away.
  (void)c.inputNumber(N_("painaisitko enteriä?"));
  // Wipes the complaint and the prompt, so that the thanks stand alone for a second, or less if he
  // presses a key.
  c.clearScreen();
  c.printLine(N_("KIITOS."));
  c.waitKeyOrSeconds(1);
  return Scene::Restaurant;
}

// Coffee throws him out to the beach, past the hotel front. The stolen sweets are not recorded in
// the game state, so the bag can be taken again on the next round.
Scene meetingRooms(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer =
      ask(c,
          {N_("TÄMÄ NÄYTTÄÄ OLEVAN HOTELLIN KOKOUSTILA."), N_("KATSELET YMPÄRILLESI:"),
           N_("VASEMMALLA ON KAHVINKEITIN, PUOLILLAAN VASTA KEITETTYÄ KAHVIA."),
           N_("OIKEALLA ON PUSSI KARKKEJA."), N_("TAKANASI ON OVI."), N_("EDESSÄSI ON KÄYTÄVÄ."),
           N_("MITÄ SIIS TEET?"), N_("1 = JUOT KAHVIA"), N_("2 = PÖLLIT KARKKIPUSSIN"),
           N_("3 = LÄHDET POIS"), N_("4 = MENET KÄYTÄVÄÄN")},
          "?");
  if (answer == "1") {
    showMessage(c, {N_("SE OLI ANSA!!!"), N_("SINUT HUOMATTIIN JA HEITETTIIN ULOS UIMARANNALLE.")});
    return Scene::Beach;
  }
  if (answer == "2") showMessage(c, {N_("PÖLLIT PUSSIN")});
  if (answer == "3") return Scene::Hotel;
  if (answer == "4") return Scene::TwoDoors;
  return Scene::MeetingRooms;
}

// Both doors end at the hotel front: 1 goes through the union meeting and on to the outer door, 2
// goes to the outer door directly. No answer leads back to the meeting rooms.
Scene twoDoors(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(c,
                                 {N_("KÄVELET KÄYTÄVÄÄ PITKIN JA TULET KAHDEN (2) OVEN ETEEN."),
                                  N_("AVAATKO"), N_("1 = OVEN"), N_("2 = TOISEN OVEN")},
                                 N_("MITEN ON?  "));
  if (answer == "1") return Scene::UnionMeeting;
  if (answer == "2") return Scene::OuterDoor;
  return Scene::TwoDoors;
}

// Has no question, because its text already makes him slam this door and open the other. It
// therefore continues in the scene that answer 2 of twoDoors reaches.
Scene unionMeeting(Game& game) {
  Console& c = game.console;
  pictureScreen(c, drawUnionMeeting);
  printLines(c,
             {N_("OVEN TAKANA ON MENEILLÄÄN MADEIRAN KUNNALLISTEN TYÖNTEKIJÖIDEN LIITON KOKOUS."),
              N_("PAISKAAT OVEN KIINNI"), N_("AVAAT TOISEN OVEN")});
  waitKey(c);
  return Scene::OuterDoor;
}

Scene outerDoor(Game& game) {
  Console& c = game.console;
  showMessage(c, {N_("TOISEN OVEN TAKANA ON VIELÄ YKSI OVI."), N_("AVAAT OVEN JA...")});
  showMessage(c, {N_("SE OLI ULKO-OVI! ")});
  return Scene::Hotel;
}

// The wall costs him a message and the same question again. There is no way back to the hotel from
// here; he has to go through the toilet, whose leaving menu offers it.
Scene toiletCorridor(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  const std::string answer = ask(
      c, {N_("VASEMMALLA ON SEINÄ"), N_("OIKEALLA ON WC-TILAT"), N_("1 = VASEN"), N_("2 = OIKEA")},
      N_("KUMPI? "));
  if (answer == "1") showMessage(c, {N_("TÖRMÄSIT SEINÄÄN, MÄNTTI!!!")});
  if (answer == "2") return Scene::Toilet;
  return Scene::ToiletCorridor;
}

}  // namespace

// The scene functions are local to this file, so this is where they become reachable. A new hotel
// scene needs a line here besides its Scene value. Beach and Toilet, which scenes here also
// return, are added by addBeachScenes and addToiletScenes.
void addHotelScenes(SceneTable& table) {
  table.add(Scene::Hotel, hotel);
  table.add(Scene::Restaurant, restaurant);
  table.add(Scene::MenuBoard, menuBoard);
  table.add(Scene::FoodMenu, foodMenu);
  table.add(Scene::KalakukkoOrder, kalakukkoOrder);
  table.add(Scene::MeetingRooms, meetingRooms);
  table.add(Scene::TwoDoors, twoDoors);
  table.add(Scene::UnionMeeting, unionMeeting);
  table.add(Scene::OuterDoor, outerDoor);
  table.add(Scene::ToiletCorridor, toiletCorridor);
}

}  // namespace jorkki
