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
  /* the USA */                                                                                \
  X(Usa)                                                                                       \
  /* Switzerland */                                                                            \
  X(Switzerland)                                                                               \
  /* the way home: the second flight and China */                                              \
  X(SecondFlight)                                                                              \
  /* the way home: Russia */                                                                   \
  X(FlightToRussia) X(Russia)                                                                  \
  /* the way home: space and Finland */                                                        \
  X(SpaceTrip) X(Ending)
// clang-format on

enum class Scene {
#define JORKKI_SCENE_ENUM(name) name,
  JORKKI_SCENES(JORKKI_SCENE_ENUM)
#undef JORKKI_SCENE_ENUM
      Count
};

inline constexpr int kSceneCount = static_cast<int>(Scene::Count);

std::string_view sceneName(Scene scene);

}  // namespace jorkki
