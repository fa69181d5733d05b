/*
 * Plays the court house scenes with scripted answers and checks where each answer leads and what
 * stands on the screen. A run gets its keys and answers first and is then played, either from the
 * start of the game or from one scene; when the script is used up, the screen still waiting is the
 * one examined. Looking at a later screen therefore takes a fresh run with more keys. Routes are
 * read from the list of visited scenes, pictures from the rows, and colours from single cells.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arrest_routes.h"
#include "scenes/scene_kit.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;
using testing::screenIs;
using testing::showsAt;

/// The screen's rows down to its last written one, blanks trimmed at the ends.
std::vector<std::string> writtenRows(const GameRun& run) {
  std::vector<std::string> rows;
  for (int r = 1; r <= run.screen().rows(); ++r) {
    std::string row = run.row(r);
    // A row of blanks gives npos, and npos + 1 wraps round to 0, so the whole row is erased.
    // Leading blanks stay, as do empty rows between written ones.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

TEST(Courthouse, FromTheBigBankThroughTheCellAndTheAcquittalEachWayOnLeadsWhereItSays) {
  for (auto [way, next] :
       {std::pair{"1", Scene::Usa}, std::pair{"2", Scene::SecondFlight},
        std::pair{"3", Scene::Beach}, std::pair{"4", Scene::Switzerland},
        std::pair{"5", Scene::FlightToRussia}, std::pair{"6", Scene::Farewell}}) {
    // A run is used up by one playing, so each way on gets its own, with the whole road scripted
    // anew.
    GameRun run;
    testing::mainMenuToCell(run.display);
    testing::cellToCourthouse(run.display);
    testing::courthouseToAcquittal(run.display).answer(way);
    run.playFromStart();
    const std::vector<Scene> tail = {Scene::BankChoice,     Scene::PrisonCell,
                                     Scene::CellQuestion,   Scene::NightInCell,
                                     Scene::Courthouse,     Scene::NoLawyer,
                                     Scene::LawyerChoice,   Scene::TrialWon,
                                     Scene::AfterTrialMenu, next};
    // The scenes must follow one another without a gap, but may stand anywhere in the list: the
    // run passes other scenes before the bank and may go on after the last one.
    EXPECT_NE(std::search(run.visited.begin(), run.visited.end(), tail.begin(), tail.end()),
              run.visited.end())
        << "way " << way << "\n"
        << run.describe();
    // The siren sounds on the arrest and again on the way to the court, four tones each time.
    EXPECT_EQ(run.display.tones.size(), 8u);  // the police car twice
  }
}

TEST(Courthouse, TheStepsWithTheCourtHouseAndBothWordOrdersGoIn) {
  // An answer the question does not take, the empty line included, enters the same scene again.
  expectLeadsTo(Scene::Courthouse, {{"1", Scene::NoLawyer},
                                    {"2", Scene::NoLawyer},
                                    {"3", Scene::Courthouse},
                                    {"", Scene::Courthouse}});
  GameRun run;
  run.game.console.setColor(7, 0);  // as the police car's return to text leaves them
  run.play(Scene::Courthouse);
  EXPECT_TRUE(showsAt(run, 2, 1, "1 = MENEN SISÄÄN "));
  EXPECT_TRUE(showsAt(run, 3, 1, "2 = SISÄÄN MENEN "));
  EXPECT_TRUE(showsAt(run, 4, 1, "? "));
  // Right behind the question mark, on the blank that follows it.
  EXPECT_EQ(run.screen().cursor, (CursorPos{4, 2}));
  EXPECT_TRUE(showsAt(run, 18, 49, " " + repeated("█", 24) + " "));
  EXPECT_TRUE(showsAt(run, 19, 50, "██COURTHALL of MADEIRA██"));
  EXPECT_TRUE(showsAt(run, 23, 50, repeated("█", 24)));
  EXPECT_EQ(attrAt(run, 18, 50), 0x17);
  // The wall is 24 blocks wide from column 50, so 73 is its last column.
  EXPECT_EQ(attrAt(run, 23, 73), 0x17);
  EXPECT_EQ(attrAt(run, 23, 52), 0x70);  // the door
  EXPECT_EQ(attrAt(run, 23, 53), 0x70);
  EXPECT_EQ(attrAt(run, 23, 54), 0x17);
  // The 20 letters and blanks of the name fill columns 52 to 71, between two wall blocks on either
  // side. Both ends are checked, and column 72 must be wall again.
  EXPECT_EQ(attrAt(run, 19, 52), 0x70);
  EXPECT_EQ(attrAt(run, 19, 71), 0x70);
  EXPECT_EQ(attrAt(run, 19, 72), 0x17);
  // Corners the picture does not reach show the colour the scene clears to, bright white on blue,
  // and not the grey on black set before the run.
  EXPECT_EQ(attrAt(run, 1, 1), 0x1f);
  EXPECT_EQ(attrAt(run, 25, 1), 0x1f);

  GameRun inside;
  inside.display.modifier();
  inside.play(Scene::NoLawyer);
  EXPECT_EQ(inside.visited, (std::vector{Scene::NoLawyer, Scene::LawyerChoice}));
  GameRun message;
  // Without a key the run stops at the message, which the run above has already left.
  message.play(Scene::NoLawyer);
  const auto rows = writtenRows(message);
  ASSERT_EQ(rows.size(), 3u) << message.describe();
  EXPECT_EQ(rows[0], "SISÄLLÄ OLLAAN.");
  EXPECT_EQ(rows[1], "MUTTA VOI...");
}

TEST(LawyerChoice, TheElephantVorttiAndJohnSlimeyLeftToRight) {
  GameRun run;
  run.play(Scene::LawyerChoice);
  // Compares text only, from row 1 down: the question takes rows 1 to 5, twelve rows are empty,
  // and the three heads stand in rows 18 to 23.
  EXPECT_TRUE(screenIs(run, {
                                "KENET OTAT ASIANAJAJAKSESI?",
                                "1 = DUMBON",
                                "2 = VÖRTIN",
                                "3 = JOHN SLIMEY",
                                "?",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                placed({{45, "▄▄▄▄▄▄"}, {55, "░▒▓░▒"}, {65, "█████"}}),
                                placed({{44, "██o o███"}, {55, "│o o│"}, {65, "█o o█"}}),
                                placed({{43, repeated("█", 10)}, {55, "│ │ │"}, {65, "│ │ │"}}),
                                placed({{45, repeated("█", 6)}, {55, "│ 0 │"}, {65, "│ = │"}}),
                                placed({{46, "████"}, {55, "└───┘"}, {65, "└───┘"}}),
                                placed({{47, "█"}}),
                            }));
  EXPECT_EQ(run.screen().cursor, (CursorPos{5, 2}));
  struct Cell {
    int row, col, attr;
  };
  // Parts drawn with the same block character look alike in the text, so only the attributes tell
  // them apart. The trunk at row 20, column 47, lies within the head's ten blocks and differs by
  // 0x18 against 0x17.
  for (const Cell& cell : {
           Cell{18, 45, 0x17}, Cell{20, 43, 0x17}, Cell{20, 52, 0x17},  // the elephant's head
           Cell{19, 46, 0x71}, Cell{19, 47, 0x71}, Cell{19, 48, 0x71},  // its eyes
           Cell{20, 47, 0x18}, Cell{23, 47, 0x18},                      // its trunk
           Cell{18, 55, 0x14}, Cell{18, 59, 0x14},                      // Vörtti's hair
           Cell{19, 55, 0x16}, Cell{22, 57, 0x16},                      // his face
           Cell{19, 56, 0x10}, Cell{20, 57, 0x10}, Cell{21, 57, 0x10},  // eyes, nose, mouth
           Cell{18, 65, 0x10}, Cell{19, 69, 0x10},                      // John's hair
           Cell{20, 65, 0x16}, Cell{22, 69, 0x16}, Cell{21, 67, 0x10},  // face and mouth
           Cell{20, 56, 0x1f}, Cell{1, 1, 0x1f},   Cell{24, 80, 0x1f},  // blue, never written
       }) {
    EXPECT_EQ(attrAt(run, cell.row, cell.col), cell.attr) << cell.row << "," << cell.col;
  }
}

TEST(LawyerChoice, TheElephantRefusesAndTheFacesComeBack) {
  // Answer 1 is left out because it does not lead straight to a scene: the refusal waits for a key
  // first.
  expectLeadsTo(Scene::LawyerChoice, {{"2", Scene::TrialLost},
                                      {"3", Scene::TrialWon},
                                      {"4", Scene::LawyerChoice},
                                      {"", Scene::LawyerChoice}});
  GameRun refusal;
  refusal.display.answer("1");
  refusal.play(Scene::LawyerChoice);
  // A single row means the question and the faces were cleared away before the refusal was
  // written.
  EXPECT_EQ(writtenRows(refusal).size(), 1u) << refusal.describe();
  EXPECT_TRUE(testing::shows(refusal, "NORSU"));

  GameRun again;
  again.display.answer("1").modifier();
  again.play(Scene::LawyerChoice);
  // The key after the refusal enters the scene anew, which draws the faces again.
  EXPECT_EQ(again.timesEntered(Scene::LawyerChoice), 2);
  EXPECT_TRUE(showsAt(again, 19, 44, "██o o███"));
}

/// A trial's four screens: after each number of keys, the rows written on a cleared screen.
void expectFourScreens(Scene trial, const std::vector<std::size_t>& lineCounts, Scene next) {
  // Each screen needs its own run, stopped after that many keys. With counts {2, 1, 2, 3}, no key
  // must leave 2 rows and one key 1 row; rows left over from the screen before would raise the
  // count. The visited list shows that the trial has not been left yet.
  for (std::size_t keys = 0; keys < lineCounts.size(); ++keys) {
    GameRun run;
    for (std::size_t k = 0; k < keys; ++k) run.display.modifier();
    run.play(trial);
    EXPECT_EQ(run.visited, std::vector{trial});
    EXPECT_EQ(writtenRows(run).size(), lineCounts[keys]) << "screen " << keys + 1 << "\n"
                                                         << run.describe();
  }
  GameRun run;
  // One key for each screen, the last included, has to lead out of the trial.
  for (std::size_t k = 0; k < lineCounts.size(); ++k) run.display.modifier();
  run.play(trial);
  // Has to stop the helper on failure, since the next line reads the second entry.
  ASSERT_GE(run.visited.size(), 2u) << run.describe();
  EXPECT_EQ(run.visited[1], next);
}

TEST(Trials, VorttiEndsInTheSeaJohnSlimeyInTheMenuAfterFourScreensEach) {
  expectFourScreens(Scene::TrialLost, {2, 1, 2, 3}, Scene::Sea);
  expectFourScreens(Scene::TrialWon, {2, 3, 2, 3}, Scene::AfterTrialMenu);

  // The counts above do not look at the words, so some of the screens are now checked for their
  // text, each reached with one key less than its number.
  GameRun judge;
  judge.display.modifier();
  judge.play(Scene::TrialLost);
  EXPECT_TRUE(screenIs(judge, {"NYT TUOMARI SAAPUU!!!"}));
  GameRun defence;
  defence.display.modifier().modifier();
  defence.play(Scene::TrialLost);
  // The third screen has two rows, so this is the last character of its last row.
  EXPECT_EQ(writtenRows(defence)[1].back(), ':');

  GameRun cost;
  cost.play(Scene::TrialWon);
  EXPECT_TRUE(writtenRows(cost)[0].ends_with("=)"));
  GameRun dialogue;
  dialogue.display.modifier().modifier();
  dialogue.play(Scene::TrialWon);
  EXPECT_TRUE(showsAt(dialogue, 1, 1, "john - "));
  EXPECT_TRUE(showsAt(dialogue, 2, 1, "jury - "));
  GameRun saved;
  saved.display.modifier().modifier().modifier();
  saved.play(Scene::TrialWon);
  EXPECT_EQ(writtenRows(saved)[0], "SE OLI SIINÄ!!!");
  EXPECT_EQ(writtenRows(saved)[1], "JOHN SLIMEY PELASTI SINUT!!!");
  EXPECT_TRUE(testing::shows(saved, "100.000 mk"));
}

TEST(AfterTrialMenu, SixWaysOnAndOnlyTheSixDigits) {
  expectLeadsTo(Scene::AfterTrialMenu, {{"1", Scene::Usa},
                                        {"2", Scene::SecondFlight},
                                        {"3", Scene::Beach},
                                        {"4", Scene::Switzerland},
                                        {"5", Scene::FlightToRussia},
                                        {"6", Scene::Farewell},
                                        {"7", Scene::AfterTrialMenu},
                                        {"0", Scene::AfterTrialMenu},
                                        {"", Scene::AfterTrialMenu}});
  GameRun run;
  run.play(Scene::AfterTrialMenu);
  const auto rows = writtenRows(run);
  // Stops the test if the count is off, as the comparison below skips the first row and needs it
  // to be there.
  ASSERT_EQ(rows.size(), 8u) << run.describe();
  EXPECT_EQ(std::vector(rows.begin() + 1, rows.end()),
            (std::vector<std::string>{"1 = MENET USA:AN", "2 = MENET KIINAAN",
                                      "3 = MENET MADEIRAN UIMARANNALLE", "4 = MENET SVEITSIIN",
                                      "5 = MENET VENÄJÄLLE", "6 = lopetat pelin...",
                                      "AND, WHATS YOUR CHOICE?"}));
  // The prompt is 23 characters long, so its blank is in column 24 and the answer starts in column
  // 25.
  EXPECT_EQ(run.screen().cursor, (CursorPos{8, 25}));  // behind the prompt's one blank
}

}  // namespace
}  // namespace jorkki
