// Every scene and sub-scene of the game: the states of the one scene loop.
#pragma once

#include <string_view>

namespace jorkki {

// clang-format off
#define JORKKI_SCENES(X)                                                                       \
  /* the game shell */                                                                         \
  X(MainMenu) X(InvalidChoice) X(InfoScreen) X(GameOver) X(GameOverQuestion) X(Farewell)       \
  /* Madeira: the beach */                                                                     \
  X(Beach) X(Sea) X(Shop)                                                                      \
  /* Madeira: the hotel */                                                                     \
  X(Hotel) X(Restaurant) X(MenuBoard) X(FoodMenu) X(KalakukkoOrder) X(MeetingRooms)            \
  X(TwoDoors) X(UnionMeeting) X(OuterDoor) X(ToiletCorridor)                                   \
  /* Madeira: the toilet and chess */                                                          \
  X(Toilet) X(LeaveToilet) X(ChessQuestion) X(DoBusiness) X(LookAround) X(HandDryer)           \
  X(DryerNote) X(GraffitiWall) X(WallMessageQuestion) X(ToiletAgain) X(LookAroundAgain)        \
  X(GraffitiWallAgain) X(ChessDepartment)                                                      \
  /* Madeira: money for the journey */                                                         \
  X(Airport) X(MoneyMenu) X(OwnSuggestion) X(BankChoice) X(WalkToSwitzerland)                  \
  /* arrest: the prison cell */                                                                \
  X(PrisonCell) X(EscapePlan)                                                                  \
  X(CellQuestion) X(NightInCell) X(EscapeTunnel) X(EscapeGuard)                                \
  /* arrest: the courthouse */                                                                 \
  X(Courthouse)                                                                                \
  X(NoLawyer) X(LawyerChoice) X(TrialLost) X(TrialWon) X(AfterTrialMenu)                       \
  /* the flight to Switzerland */                                                              \
  X(FlightToSwitzerland) X(Hijack)                                                             \
  X(UnarmedHijack) X(CoffeeOffer) X(CoffeeList) X(WaiterOrder) X(GunSeller)                    \
  X(GunSellerAfterCompany) X(IdleWait) X(GunOffer) X(QuietFlight) X(PlaneCrash)                \
  /* the USA */                                                                                \
  X(Usa)                                                                                       \
  X(StatueStare) X(UsaShop) X(ShopAdvert)                                                      \
  /* Switzerland */                                                                            \
  X(Switzerland)                                                                               \
  X(GermanQuestion) X(EnglishQuestion) X(FinnishTalk) X(EnglishTalk) X(ChinaTicket)            \
  /* the way home: the second flight and China */                                              \
  X(SecondFlight)                                                                              \
  X(ColaChoice) X(ChinaLanding) X(ChinaMenu) X(TaoStory) X(TaoBackyard) X(Provisions)          \
  X(SecondFlightMenu) X(GunShop)                                                               \
  /* the way home: Russia */                                                                   \
  X(FlightToRussia) X(Russia)                                                                  \
  X(FlightToRussiaMenu) X(RussiaArrival) X(RussiaMenu) X(Moscow) X(SkodaTour) X(StPetersburg)  \
  X(StPetersburgSignMan) X(Chernobyl) X(ChernobylQuestion) X(Superpowers) X(MopedToMoscow)     \
  X(MopedToStPetersburg) X(WalletFound) X(WalletMoney)                                         \
  /* the way home: space and Finland */                                                        \
  X(SpaceTrip) X(Ending)                                                                       \
  X(SpaceCruise) X(UfoAlert) X(ShipDestinations) X(Japan) X(HelsinkiAirport) X(ShopChoice)     \
  X(HomeQuiz) X(HottolaVisit) X(Loneliness) X(AuthorsHome) X(SpaceLaunch)
// clang-format on

enum class Scene {
// Turns a listed name into one enumerator with its comma, so the values run from 0 in list order:
// MainMenu is 0, InvalidChoice is 1, InfoScreen is 2. The trailing comma also lets Count follow
// the expanded list directly.
#define JORKKI_SCENE_ENUM(name) name,
  // A scene is added or moved in JORKKI_SCENES alone: this enum and the texts in sceneName expand
  // the same list, so a value and its name can't drift apart. Inserting a name shifts the values
  // after it, so use the enumerators rather than their numbers. Keep to block comments inside the
  // list: the backslashes join it into one line, where a // comment would swallow the names behind
  // it. A name listed twice doesn't compile.
  JORKKI_SCENES(JORKKI_SCENE_ENUM)
#undef JORKKI_SCENE_ENUM
      Count
};

// Count stands right after the last scene, so its value equals the number of scenes. It sizes both
// the step array in SceneTable and the name array in sceneName, which therefore grow with the
// list. The cast is needed because an enum class doesn't convert to int by itself. Count is not a
// scene: SceneTable::add and find index without a range check and expect a value below it.
inline constexpr int kSceneCount = static_cast<int>(Scene::Count);

// Gives the enumerator as it is spelled in the list, so Scene::MainMenu yields "MainMenu". A value
// outside the list, Count included, yields "?". The view points at a string literal and stays
// valid for the whole run.
std::string_view sceneName(Scene scene);

}  // namespace jorkki
