/*
 * Plays the visit to Switzerland, from the arrival over the man on the street and his language
 * questions to the ticket to China, and compares whole screens with a drawn head. The expected
 * screens are put together from two tables, one with the head's characters and one with its
 * colours, and both are placed by the row of the head's top. That row is 10 on a fresh screen and
 * gets smaller by one each time the dialogue scrolls, so a test states the amount of scrolling by
 * the top it expects. Text and colours are checked separately, because the text comparison does
 * not see the colours.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "scenes/scene_kit.h"
#include "scenes/talkative_face.h"
#include "support/scene_steps.h"
#include "support/screen_assertions.h"

namespace jorkki {
namespace {

using testing::attrAt;
using testing::expectLeadsTo;

// The head's rows 10 to 21 from column 1, and their colours from column 50: R hair, F face,
// E eye, K black (nose and mouth), W tooth, T tongue, '.' the screen's blank.
constexpr std::array<std::string_view, 12> kFaceText = {
    "                                                         ████",
    "                                                       ████████",
    "                                                     ████████████",
    "                                                   ████████████████",
    "                                                  ██████████████████",
    "                                                  ██████████████████",
    "                                                 ████████████████████",
    "                                                  ██████████████████",
    "                                                  ██████████████████",
    "                                                  ███▀█▀██▀█▀█▀█████",
    "                                                  ███▄█▄▄█▄▄▄▄█▄████",
    "                                                  ██████████████████",
};
// clang-format off
constexpr std::array<std::string_view, 12> kFaceColours = {
    "........RRRR........",
    "......RRRRRRRR......",
    "....RRRRRRRRRRRR....",
    "..RRRRRRRRRRRRRRRR..",
    ".RRRRRRRRRRRRRRRRRR.",
    ".FFFFFFFFFFFFFFFFFF.",
    "FFFFFEFFFFFFFEFFFFFF",
    ".FFFFFFFKKFFFFFFFFF.",
    ".FFFFFFFFFFFFFFFFFF.",
    ".FFKWKWKKWKWKWKFFFF.",
    ".FFKWKTWTWTTWKWFFFF.",
    ".FFFFFFFFFFFFFFFFFF.",
};
// clang-format on

/// Cells of a UTF-8 text: one a character.
std::size_t cellsOf(std::string_view utf8) {
  std::size_t cells = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted. "Ä" is the two bytes C3
  // 84: the first counts, the second does not, which gives one cell.
  for (unsigned char ch : utf8) cells += (ch & 0xC0) != 0x80;
  return cells;
}

/// The screen's text: the rows above, the head with its top at `top`, and the rows below it,
/// the first of which is printed over the head's last row from column 1.
std::vector<std::string> withFace(std::vector<std::string_view> above, int top,
                                  std::vector<std::string_view> below) {
  std::vector<std::string> rows(above.begin(), above.end());
  // Fills up with empty rows until the head starts at top: with three rows above and top 10, six
  // are added. The list above must not be longer than top - 1, or its end would be cut off.
  rows.resize(static_cast<std::size_t>(top - 1));
  rows.insert(rows.end(), kFaceText.begin(), kFaceText.end());
  if (!below.empty()) {
    // The opening question has 37 cells, so 13 blanks fill it up to column 50, and the head's last
    // row follows from column 51. That row starts with 50 one-byte blanks, so its byte offset
    // equals the column count. The text must not exceed 50 cells, because the subtraction is
    // unsigned.
    rows.back() = std::string(below.front()) + std::string(50 - cellsOf(below.front()), ' ') +
                  std::string(kFaceText.back().substr(50));
    // Starts at the second entry, since the first is already merged into the head's row.
    rows.insert(rows.end(), below.begin() + 1, below.end());
  }
  return rows;
}

::testing::AssertionResult screenIs(const GameRun& run, const std::vector<std::string>& rows) {
  // Takes strings, as withFace builds them, and hands views of them to the shared check. The
  // qualified name picks that check and not this function again; the leading colons of the return
  // type mean GoogleTest's namespace, not jorkki::testing.
  return testing::screenIs(run, std::vector<std::string_view>(rows.begin(), rows.end()));
}

/// The head's colours, top row at `top`, with the face in `faceColor` and blanks in `blank`.
void expectFaceColours(const GameRun& run, int top, int faceColor, int blank) {
  for (int r = 0; r < 12; ++r) {
    // The colour table starts at column 50 of the screen, so column 50 is index 0 and column 69 is
    // index 19.
    for (int col = 50; col <= 69; ++col) {
      // A '.' falls through to the default and keeps this value: the cells around the head show
      // whatever colours the screen was cleared in, which differ between the tests.
      int want = blank;
      switch (kFaceColours[static_cast<std::size_t>(r)][static_cast<std::size_t>(col - 50)]) {
        case 'R':
          want = 0x14;
          break;
        case 'F':
          // The blue background goes in the high digit and the face's colour in the low one: a
          // colour of 14 would give 0x1e.
          want = 0x10 | faceColor;
          break;
        case 'E':
          // Blue on blue, so the eyes look like holes to the screen behind. The mouth has a black
          // background instead, with white or red in front.
          want = 0x11;
          break;
        case 'K':
          want = 0x00;
          break;
        case 'W':
          want = 0x0f;
          break;
        case 'T':
          want = 0x04;
          break;
        default:
          break;
      }
      EXPECT_EQ(attrAt(run, top + r, col), want) << "row " << top + r << ", column " << col;
    }
  }
}

TEST(Switzerland, TheArrivalThenTheStreetWithTheLongLineAndTheFace) {
  GameRun arrival;
  // Grey on black at the start, so the blue in the far corner can only come from the scene's own
  // colours.
  arrival.console.setColor(7, 0);
  arrival.play(Scene::Switzerland);
  EXPECT_TRUE(screenIs(arrival, {"SVEITSISSÄ OLLAAN."}));
  EXPECT_EQ(attrAt(arrival, 25, 80), 0x1f);

  GameRun street;
  // The arrival and the street are two screens of one scene: the first key changes the text but
  // not the current scene, and the second leads to the German question.
  street.display.modifier();
  street.play(Scene::Switzerland);
  EXPECT_EQ(street.current(), Scene::Switzerland);
  // The first row is 77 characters long. "TÄTÄ" behind it would need columns 79 to 82, and it
  // stands whole on the second row.
  EXPECT_TRUE(screenIs(
      street,
      withFace({"KULKIESSASI SVEITSIN KATUJA LUOKSESI TULEE MIES, JOKA SELITTÄÄ SULLE SITÄ SUN",
                "TÄTÄ", "KUUNNELLAANPA:"},
               10, {})));
  expectFaceColours(street, 10, kTalkativeManFace, 0x1f);
  // The head covers rows 10 to 21 and the cursor is left at the start of its last row. The next
  // line of talk is therefore printed over that row, which is what withFace reproduces.
  EXPECT_EQ(street.screen().cursor, (CursorPos{21, 1}));

  GameRun onwards;
  onwards.display.modifier().modifier();
  onwards.play(Scene::Switzerland);
  EXPECT_EQ(onwards.visited.back(), Scene::GermanQuestion);
}

TEST(TalkativeFace, TaoHasTheSameHeadInYellow) {
  GameRun run;
  // No scene is played here, so the test sets the colours and clears the screen itself before it
  // draws.
  run.console.setColor(15, 1);
  run.console.clearScreen();
  drawTalkativeFace(run.console, kTaoFace);
  try {
    // Nothing is queued, so the wait may end with ScriptFinished, which is expected here and
    // swallowed; the screen is then read as it was left. Other exceptions still fail the test.
    run.console.waitKeyOrSeconds(0);
  } catch (const ScriptFinished&) {
  }
  EXPECT_TRUE(screenIs(run, withFace({}, 10, {})));
  expectFaceColours(run, 10, kTaoFace, 0x1f);
}

TEST(GermanQuestion, OnlyAllCapitalsOrAllSmallLettersAreUnderstood) {
  // Both languages of yes and no lead on to the English question: German is no use to this man
  // either way. Mixed case such as "Ja" counts as not understood.
  expectLeadsTo(Scene::GermanQuestion, {{"JA", Scene::EnglishQuestion},
                                        {"ja", Scene::EnglishQuestion},
                                        {"NEIN", Scene::EnglishQuestion},
                                        {"nein", Scene::EnglishQuestion},
                                        {"Ja", Scene::GermanQuestion},
                                        {"Nein", Scene::GermanQuestion},
                                        {"YES", Scene::GermanQuestion},
                                        {"", Scene::GermanQuestion}});
  // Here the answer matters: yes gives the talk in English, no the one in Finnish. The German "JA"
  // is no longer accepted.
  expectLeadsTo(Scene::EnglishQuestion, {{"YES", Scene::EnglishTalk},
                                         {"yes", Scene::EnglishTalk},
                                         {"NO", Scene::FinnishTalk},
                                         {"no", Scene::FinnishTalk},
                                         {"Yes", Scene::EnglishQuestion},
                                         {"No", Scene::EnglishQuestion},
                                         {"JA", Scene::EnglishQuestion},
                                         {"", Scene::EnglishQuestion}});
}

TEST(GermanQuestion, AnAnswerNotOfferedClearsAndDrawsTheFaceAndQuestionAgain) {
  GameRun run;
  run.display.answer("Ja");
  run.play(Scene::GermanQuestion);
  EXPECT_EQ(run.timesEntered(Scene::GermanQuestion), 2);
  // The head is at row 10 again and only one question stands below it, so the second entry cleared
  // the screen and did not print on underneath.
  EXPECT_TRUE(screenIs(run, withFace({}, 10, {"äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)", "sinä -"})));
  expectFaceColours(run, 10, kTalkativeManFace, 0x14);  // cleared in red on blue
  // The question itself is printed in white on blue; only the cells nothing was printed on keep
  // the red.
  EXPECT_EQ(attrAt(run, 21, 1), 0x1f);
  EXPECT_EQ(attrAt(run, 25, 1), 0x14);
}

TEST(EnglishQuestion, AfterNeinItFollowsAtOnceAndABadAnswerScrollsItBelow) {
  GameRun run;
  run.display.answer("NEIN");
  run.play(Scene::GermanQuestion);
  // The four lines of talk fill rows 21 to 24 exactly, so nothing has scrolled yet and the head
  // still starts at row 10.
  EXPECT_TRUE(screenIs(run, withFace({}, 10,
                                     {"äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)", "sinä -NEIN",
                                      "äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)", "sinä -"})));

  GameRun again;
  again.display.answer("NEIN").answer("Yes");
  again.play(Scene::GermanQuestion);
  // The Enter after the answer on row 24 scrolled once, the question again once more.
  EXPECT_TRUE(screenIs(again, withFace({}, 8,
                                       {"äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)", "sinä -NEIN",
                                        "äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)", "sinä -Yes",
                                        "äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)", "sinä -"})));
  expectFaceColours(again, 8, kTalkativeManFace, 0x14);
  EXPECT_EQ(attrAt(again, 24, 80), 0x1f);  // scrolled in with the colours in force
  EXPECT_EQ(attrAt(again, 25, 1), 0x14);   // the bottom row never scrolls
}

TEST(EnglishQuestion, AfterJaTheReplyAndTheQuestionReachRowTwentyFourAndScroll) {
  GameRun run;
  run.display.answer("ja");
  run.play(Scene::GermanQuestion);
  // The reply to "ja" makes the talk one line longer. Starting at row 21, five lines would end on
  // row 25, so the screen scrolls once: the head's top moves to 9 and the last line stands on row
  // 24.
  EXPECT_TRUE(screenIs(run, withFace({}, 9,
                                     {"äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)", "sinä -ja",
                                      "äijä -SCHADE. ICH SPRECHE NICHT DEUTCH",
                                      "äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)", "sinä -"})));
  expectFaceColours(run, 9, kTalkativeManFace, 0x14);

  GameRun again;
  again.display.answer("ja").answer("joo").answer("KYLLÄ");
  again.play(Scene::GermanQuestion);
  // Each answer not understood costs two more rows, one for the Enter and one for the question.
  // From 9, two such answers bring the top to 5, and the nine lines of talk fill rows 16 to 24.
  EXPECT_TRUE(screenIs(again, withFace({}, 5,
                                       {"äijä -SPRECHEN SIE DEUTCH?  (JA/NEIN)", "sinä -ja",
                                        "äijä -SCHADE. ICH SPRECHE NICHT DEUTCH",
                                        "äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)", "sinä -joo",
                                        "äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)", "sinä -KYLLÄ",
                                        "äijä -DO YA SPEAK ENGLISH THEN?  (YES/NO)", "sinä -"})));
  expectFaceColours(again, 5, kTalkativeManFace, 0x14);
}

TEST(Chats, EitherLanguageEndsWithTheFaceUnderTheDialogueAndTheSameTicket) {
  GameRun finnish;
  finnish.display.answer("NEIN").answer("no");
  finnish.play(Scene::GermanQuestion);
  EXPECT_EQ(finnish.current(), Scene::FinnishTalk);
  // The eight lines take rows 1 to 8 and the head keeps its place at row 10. The English talk has
  // two lines fewer and just leaves more empty rows above the head. The questions are gone in
  // both.
  EXPECT_TRUE(
      screenIs(finnish, withFace(
                            {
                                "äijä -NOHAN SINÄ SITÄ SUOMEA MONGERRAT.",
                                "sinä -JOO.",
                                "äijä -HYVÄ, KOSKA MÄ TARVIIN JONKUN, JOLLE JAUHAA SOOPAA.",
                                "sinä -NO MÄHÄN OON JUST SELLANEN.",
                                "äijä -MIE KUULIN RAATIOSTA, JOTTA KIINAN PRESIDENTTI ON KUOLLU.",
                                "sinä -AHAA.",
                                "äijä -TÄSSÄ SULLE LENTOLIPPU KIINAAN.",
                                "sinä -KIITTI.",
                            },
                            10, {})));
  // White on blue around the head, not the red of the question scenes: the talk starts on a screen
  // cleared in its own colours.
  expectFaceColours(finnish, 10, kTalkativeManFace, 0x1f);

  GameRun english;
  english.display.answer("nein").answer("yes");
  english.play(Scene::GermanQuestion);
  EXPECT_EQ(english.current(), Scene::EnglishTalk);
  EXPECT_TRUE(screenIs(
      english, withFace(
                   {
                       "the guy -THATS GOOD COZ I NEED SOMEBODY TO TALK RUBBISH TO.",
                       "you -I AM THE ONE.",
                       "the guy -I HEARD FROM THE RADIO THAT THE PRESIDENT OF CHINA IS DEAD.",
                       "you -UH-HUH.",
                       "the guy -THERE YA GO, A TICKET TO CHINA.",
                       "you -THANX.",
                   },
                   10, {})));
  expectFaceColours(english, 10, kTalkativeManFace, 0x1f);

  // The same two runs go on: each gets a key and plays its current scene again from the beginning,
  // which then leads to the ticket.
  for (GameRun* run : {&finnish, &english}) {
    run->display.modifier();
    run->play(run->current());
    EXPECT_EQ(run->current(), Scene::ChinaTicket);
  }
}

TEST(ChinaTicket, TheCardAndTheThreeWays) {
  GameRun run;
  // Black on black at the start would leave the scene unreadable if it did not set its own
  // colours.
  run.console.setColor(0, 0);
  run.play(Scene::ChinaTicket);
  // 49 blanks put the left edge of the card in column 50.
  const std::string margin(49, ' ');
  // Each row of the card is 24 columns wide, 50 to 73: the lettering comes first and blocks fill
  // the rest, such as 19 characters and 5 blocks in the row with "STAND BY & FLY!".
  EXPECT_TRUE(screenIs(run, {
                                "1 = MENET KIINAAN",
                                "2 = VAIHDAT LENTOLIPUN RAHAKSI, JA MENETKIN VENÄJÄLLE",
                                "3 = ---------∩∩ ∩∩-------------, JA MENETKIN USA:AN",
                                "TELL ME WHAT YOU WANT ME TO DO.",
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
                                margin + repeated("█", 24),
                                margin + "    STAND BY & FLY!" + repeated("█", 5),
                                margin + "flyingticket2china" + repeated("█", 6),
                                margin + "umaychancetheticket" + repeated("█", 5),
                                margin + "wewishuamerryflight!" + repeated("█", 4),
                                margin + repeated("█", 24),
                            }));
  EXPECT_EQ(attrAt(run, 1, 1), 0x1f);
  EXPECT_EQ(attrAt(run, 25, 80), 0x1f);  // cleared blue whatever was in force
  // A solid block shows its text colour, so the card's green is 0x12 here, while under the
  // lettering green is the background, 0x20. The checks below sit where one changes to the other,
  // as at columns 68 and 69.
  EXPECT_EQ(attrAt(run, 17, 50), 0x12);
  EXPECT_EQ(attrAt(run, 18, 50), 0x20);  // black on green
  EXPECT_EQ(attrAt(run, 18, 68), 0x20);
  EXPECT_EQ(attrAt(run, 18, 69), 0x12);
  EXPECT_EQ(attrAt(run, 19, 67), 0x24);  // red
  EXPECT_EQ(attrAt(run, 20, 68), 0x25);  // magenta
  EXPECT_EQ(attrAt(run, 21, 69), 0x2e);  // yellow
  EXPECT_EQ(attrAt(run, 21, 70), 0x12);
  EXPECT_EQ(attrAt(run, 22, 73), 0x12);
  EXPECT_EQ(attrAt(run, 22, 74), 0x1f);
  // The prompt has 31 characters and two blanks follow it, so the answer starts in column 34. The
  // cursor stands there although the card lies further down.
  EXPECT_EQ(run.screen().cursor, (CursorPos{4, 34}));

  expectLeadsTo(Scene::ChinaTicket, {{"1", Scene::SecondFlight},
                                     {"2", Scene::FlightToRussia},
                                     {"3", Scene::Usa},
                                     {"4", Scene::ChinaTicket},
                                     {"", Scene::ChinaTicket}});
}

TEST(Switzerland, TheWinningRoadTakesTheTicketToChina) {
  GameRun run;
  // Two keys pass the arrival and the street, the third ends the English talk, and "1" chooses
  // China.
  run.display.modifier().modifier().answer("NEIN").answer("YES").modifier().answer("1");
  run.play(Scene::Switzerland);
  // Up to the plane; the flight itself goes on from there.
  const std::vector<Scene> upToThePlane(
      run.visited.begin(), run.visited.begin() + std::min<std::size_t>(6, run.visited.size()));
  EXPECT_EQ(upToThePlane,
            (std::vector<Scene>{Scene::Switzerland, Scene::GermanQuestion, Scene::EnglishQuestion,
                                Scene::EnglishTalk, Scene::ChinaTicket, Scene::SecondFlight}));
}

}  // namespace
}  // namespace jorkki
