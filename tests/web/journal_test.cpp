#include "journal/journal.h"

#include <gtest/gtest.h>

namespace jorkki {
namespace {

using Kind = JournalEntry::Kind;

TEST(Journal, EntriesReadBackAsWritten) {
  const JournalEntry entries[] = {
      {Kind::Wait, 0, {}},
      {Kind::Wait, 1'234'567, {Key::character('1'), Key::of(KeyCode::Enter)}},
      {Kind::Wait, 5, {Key::character(0x84), Key::character(' '), Key::of(KeyCode::ModifierOnly)}},
      {Kind::Wait,
       9,
       {Key::of(KeyCode::CtrlLeft), Key::of(KeyCode::Break), Key::of(KeyCode::Other)}},
      {Kind::Animation, 42'000'000, {}},
  };
  for (const JournalEntry& entry : entries) {
    const std::string text = encodeEntry(entry);
    EXPECT_EQ(decodeEntry(text), entry) << text;
  }
  // The round trip would still pass if both directions changed together, so this pins the text
  // itself: the character '1' is written as its code 49, Enter by name.
  EXPECT_EQ(encodeEntry(entries[1]), "w1234567:49,Enter");
}

TEST(Journal, WhatThisBuildDoesNotWriteIsNoEntry) {
  for (const char* text :
       {"", "w", "x12", "w-5", "w12:", "w12:Enter,", "w12:300", "w12:31", "w12:Bogus", "p5:Enter",
        "w1.5", "w99999999999999999999999", "w12:Enter:Enter", "w 12",
        // A time past any game's: no pause added to it may come near the clock's end.
        "w1000000000000001", "p9223372036854775000", "w9223372036854775807:Enter"}) {
    EXPECT_EQ(decodeEntry(text), std::nullopt) << text;
  }
  EXPECT_EQ(decodeEntry("w1000000000000000")->time, kLatestTime);
}

TEST(Journal, ASavedGameIsRefusedWhenAnEntryIsEmptyHoldsANulOrItIsTooLarge) {
  using namespace std::string_literals;
  struct Case {
    std::vector<std::string> entries;
    std::string reason;
  };
  const std::string longest(kJournalMaxBytes - 1, 'w');  // and one byte for its place
  const Case cases[] = {
      {{"p41425", "", "w68517:Enter"}, "entry 2 is empty"},
      {{"p41425", "w62614:49\0"s, "w68517:Enter"}, "entry 2 holds a NUL"},
      {{"\0"s}, "entry 1 holds a NUL"},
      {{longest, "w"}, "the saved game is larger than 1048576 bytes"},
      {{"p41425", std::string(kJournalMaxBytes, '1')},
       "the saved game is larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    try {
      JournalReplay replay(c.entries);
      ADD_FAILURE() << "taken: " << c.reason;
    } catch (const JournalRejected& rejected) {
      EXPECT_EQ(rejected.reason, c.reason);
    }
  }
  EXPECT_EQ(JournalReplay({longest}).size(), 1u);  // what fits is kept whole
  EXPECT_EQ(JournalReplay({"p5", "w7:49"}).take(Kind::Animation).time, 5);
}

TEST(Journal, AReplayTellsWhichEntryDoesNotFit) {
  // Building the replay must not throw although its last entry is junk: entries are refused when
  // taken, counting from 1.
  JournalReplay replay({"w5", "p9", "junk"});
  EXPECT_EQ(replay.take(Kind::Wait).time, 5);
  try {
    replay.take(Kind::Wait);
    FAIL() << "an animation's entry where a wait's belongs";
  } catch (const JournalRejected& rejected) {
    EXPECT_EQ(rejected.reason, "entry 2 does not fit the game");
  }
}

}  // namespace
}  // namespace jorkki
