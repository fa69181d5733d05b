// What each terminal sends for the keys the line editor knows, and what it must mean. Every row
// is also fed one byte at a time and split at every point, as read() may hand it over.
#include "frontends/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jorkki {
namespace {

using Kind = InputEvent::Kind;

// One event a row of the table should produce. The bytes of a row go through decode(), which feeds
// a fresh KeyDecoder and drops the replies, and means() then compares what is left with these, in
// order. `key` counts just for Kind::Key; for the other kinds it stays empty and is not compared.
struct Expected {
  Kind kind;
  Key key;
};
Expected k(KeyCode code) { return {Kind::Key, Key::of(code)}; }
// Takes the PC character code, not Unicode: ä is 0x84 here, although it is U+00E4 and arrives as
// the bytes c3 a4.
Expected ch(std::uint8_t cp437) { return {Kind::Key, Key::character(cp437)}; }
const Expected kRefused{Kind::Refused, {}};
const Expected kSuspend{Kind::Suspend, {}};

struct Row {
  const char* terminal;
  // Built from a C string, so a row cannot contain a NUL byte: the text would end there.
  std::string bytes;
  std::vector<Expected> events;  // replies are left out: they are never keys
};

const std::vector<Row>& table() {
  // In sequences such as CSI 1;5D the second number is 1 plus the modifier bits, Shift 1 and Ctrl
  // 4: 5 is Ctrl, 6 is Ctrl+Shift, and 2 is Shift, which the expected keys ignore. When adding
  // rows, mind that a hex escape swallows all hex digits after it, so "\x1b" followed by 3 must be
  // split into two literals, as one row does.
  static const std::vector<Row> rows = {
      {"xterm", "\x1b[D", {k(KeyCode::Left)}},
      {"xterm", "\x1b[C", {k(KeyCode::Right)}},
      {"xterm", "\x1b[A", {k(KeyCode::Up)}},
      {"xterm", "\x1b[B", {k(KeyCode::Down)}},
      {"xterm", "\x1b[H", {k(KeyCode::Home)}},
      {"xterm", "\x1b[F", {k(KeyCode::End)}},
      {"xterm app", "\x1bOH", {k(KeyCode::Home)}},
      {"xterm app", "\x1bOF", {k(KeyCode::End)}},
      {"xterm app", "\x1bOD", {k(KeyCode::Left)}},
      {"xterm app", "\x1bOC", {k(KeyCode::Right)}},
      {"xterm", "\x1b[2~", {k(KeyCode::Insert)}},
      {"xterm", "\x1b[3~", {k(KeyCode::Delete)}},
      {"xterm", "\x1b[1;5D", {k(KeyCode::CtrlLeft)}},
      {"xterm", "\x1b[1;5C", {k(KeyCode::CtrlRight)}},
      {"xterm", "\x1b[1;5F", {k(KeyCode::CtrlEnd)}},
      {"xterm Shift", "\x1b[1;2D", {k(KeyCode::Left)}},
      {"xterm Ctrl+Shift", "\x1b[1;6C", {k(KeyCode::CtrlRight)}},
      {"xterm", "\x7f", {k(KeyCode::Backspace)}},
      {"xterm Ctrl", "\x08", {k(KeyCode::Backspace)}},
      {"xterm", "\t", {k(KeyCode::Tab)}},
      {"xterm", "\r", {k(KeyCode::Enter)}},
      {"xterm", "\n", {k(KeyCode::Enter)}},
      {"xterm", "\x03", {k(KeyCode::Break)}},
      {"xterm", "\x1a", {kSuspend}},
      {"xterm F5", "\x1b[15~", {k(KeyCode::Other)}},
      {"xterm F1", "\x1bOP", {k(KeyCode::Other)}},
      {"xterm Alt+x", "\x1bx", {k(KeyCode::Escape), ch('x')}},
      {"Esc 3 Enter typed fast",
       "\x1b"
       "3\r",
       {k(KeyCode::Escape), ch('3'), k(KeyCode::Enter)}},
      {"Esc ä", "\x1b\xc3\xa4", {k(KeyCode::Escape), ch(0x84)}},
      {"Esc Enter", "\x1b\r", {k(KeyCode::Escape), k(KeyCode::Enter)}},
      {"Esc Backspace", "\x1b\x7f", {k(KeyCode::Escape), k(KeyCode::Backspace)}},
      {"xterm Esc Up", "\x1b\x1b[A", {k(KeyCode::Escape), k(KeyCode::Up)}},
      {"VTE", "\x1b[1;5F", {k(KeyCode::CtrlEnd)}},
      {"VTE", "\x1b[4;5~", {k(KeyCode::CtrlEnd)}},
      {"tmux", "\x1b[1~", {k(KeyCode::Home)}},
      {"tmux", "\x1b[4~", {k(KeyCode::End)}},
      {"screen", "\x1b[1~", {k(KeyCode::Home)}},
      {"screen", "\x1b[4~", {k(KeyCode::End)}},
      {"rxvt", "\x1b[7~", {k(KeyCode::Home)}},
      {"rxvt", "\x1b[8~", {k(KeyCode::End)}},
      {"rxvt", "\x1bOd", {k(KeyCode::CtrlLeft)}},
      {"rxvt", "\x1bOc", {k(KeyCode::CtrlRight)}},
      {"rxvt", "\x1b[8^", {k(KeyCode::CtrlEnd)}},
      {"rxvt Shift", "\x1b[d", {k(KeyCode::Left)}},
      {"rxvt Shift", "\x1b[7$", {k(KeyCode::Home)}},
      {"linux", "\x1b[1~", {k(KeyCode::Home)}},
      {"linux", "\x1b[4~", {k(KeyCode::End)}},
      {"linux F1", "\x1b[[A", {k(KeyCode::Other)}},
      {"kitty", "\x1b[13u", {k(KeyCode::Enter)}},
      {"kitty", "\x1b[9u", {k(KeyCode::Tab)}},
      {"kitty", "\x1b[127u", {k(KeyCode::Backspace)}},
      {"kitty", "\x1b[27u", {k(KeyCode::Escape)}},
      {"kitty", "\x1b[97u", {ch('a')}},
      {"kitty", "\x1b[97;2;65u", {ch('A')}},
      {"kitty", "\x1b[97:65;2u", {ch('A')}},
      {"kitty", "\x1b[228;;228u", {ch(0x84)}},
      {"kitty keypad 1", "\x1b[57400;129;49u", {ch('1')}},
      {"kitty", "\x1b[99;5u", {k(KeyCode::Break)}},
      {"kitty", "\x1b[122;5u", {kSuspend}},
      {"kitty Shift", "\x1b[57441;2u", {k(KeyCode::ModifierOnly)}},
      {"kitty Ctrl", "\x1b[57442;5u", {k(KeyCode::ModifierOnly)}},
      {"kitty Alt", "\x1b[57443;3u", {k(KeyCode::ModifierOnly)}},
      {"kitty right Ctrl", "\x1b[57448;5u", {k(KeyCode::ModifierOnly)}},
      {"kitty release", "\x1b[57441;1:3u", {}},
      {"kitty F13", "\x1b[57376u", {k(KeyCode::Other)}},
      {"kitty Ctrl+a", "\x1b[97;5u", {k(KeyCode::Other)}},
      {"kitty", "\x1b[1;5D", {k(KeyCode::CtrlLeft)}},
      {"UTF-8", "\xc3\xa4", {ch(0x84)}},
      {"UTF-8", "\xc3\x96", {ch(0x99)}},
      {"UTF-8", "\xe2\x96\x88", {ch(0xDB)}},
      {"UTF-8 euro", "\xe2\x82\xac", {kRefused}},
      {"UTF-8 emoji", "\xf0\x9f\x98\x80", {kRefused}},
      {"UTF-8 smiley", "\xe2\x98\xba", {kRefused}},  // a PC glyph, but below 32: not typable
      {"broken UTF-8", "\xff", {kRefused}},
      {"paste", "1\r", {ch('1'), k(KeyCode::Enter)}},
      {"paste CRLF", "ab\r\n", {ch('a'), ch('b'), k(KeyCode::Enter)}},
      {"paste", "\r\r", {k(KeyCode::Enter), k(KeyCode::Enter)}},
      {"bracketed paste", "\x1b[200~hi\x1b[201~", {ch('h'), ch('i')}},
      {"replies", "\x1b[?62;4c\x1b_Gi=31;OK\x1b\\\x1b[6;16;8t\x1b[12;40R", {}},
      {"other replies", "\x1b]11;rgb:0000/0000/0000\x1b\\\x1b[>1;4000;15c\x1b[I\x1b[?1u", {}},
      {"reply then key", "\x1bP>|xterm(388)\x1b\\x", {ch('x')}},
  };
  return rows;
}

std::vector<InputEvent> decode(const std::vector<std::string>& pieces, bool utf8 = true) {
  KeyDecoder decoder(utf8);
  std::vector<InputEvent> events;
  for (const auto& piece : pieces) decoder.feed(piece, events);
  // A whole row must leave the decoder with nothing to wait for, or its last key would show up
  // late. EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
  // returns a value.
  EXPECT_EQ(decoder.pending(), KeyDecoder::Pending::None);
  // The rows list keys alone, so a row made of replies expects an empty list here.
  std::erase_if(events, [](const InputEvent& e) { return e.kind == Kind::Reply; });
  return events;
}

::testing::AssertionResult means(const std::vector<InputEvent>& got, const Row& row) {
  // The lengths are compared first; that keeps the index into `row.events` in range below.
  bool same = got.size() == row.events.size();
  for (std::size_t i = 0; same && i < got.size(); ++i) {
    same = got[i].kind == row.events[i].kind &&
           (got[i].kind != Kind::Key || got[i].key == row.events[i].key);
  }
  if (same) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << row.terminal << ": got";
  for (const auto& e : got)
    failure << " (" << int(e.kind) << "," << int(e.key.code) << "," << int(e.key.ch) << ")";
  return failure;
}

TEST(KeyDecoder, EveryTerminalsKeysWholeBytewiseAndSplit) {
  for (const Row& row : table()) {
    // The same expectation holds for the three ways of feeding, with no expire() in between. So an
    // Escape byte at the end of a piece has to wait for the next piece, and a CR and LF that
    // arrive apart must still make one Enter.
    EXPECT_TRUE(means(decode({row.bytes}), row));
    std::vector<std::string> bytewise;
    // The arguments are a count and a character: a string of one byte.
    for (char c : row.bytes) bytewise.emplace_back(1, c);
    EXPECT_TRUE(means(decode(bytewise), row)) << "byte by byte";
    // Cuts from 1 to size - 1, so neither piece is empty: "\x1b[D" is split as 1+2 and 2+1 bytes.
    // A row of one byte has no cut and skips the loop.
    for (std::size_t cut = 1; cut < row.bytes.size(); ++cut) {
      EXPECT_TRUE(means(decode({row.bytes.substr(0, cut), row.bytes.substr(cut)}), row))
          << "split at " << cut;
    }
  }
}

TEST(KeyDecoder, RepliesAreRecognisedWithTheirNumbers) {
  KeyDecoder decoder;
  std::vector<InputEvent> events;
  decoder.feed(
      "\x1b[?1u\x1b_Gi=31;OK\x1b\\\x1b_Gi=31;ENOENT:no\x1b\\\x1b[6;16;8t\x1b[?62;4;22c"
      "\x1b[7;33R",
      events);
  // Fatal, since the lines below index the six events.
  ASSERT_EQ(events.size(), 6u);
  using R = TerminalReply::Kind;
  EXPECT_EQ(events[0].reply.kind, R::KittyKeyboard);
  EXPECT_EQ(events[1].reply.kind, R::KittyGraphics);
  EXPECT_TRUE(events[1].reply.ok);
  // The terminal did answer, but with an error instead of OK, so the reply is reported with `ok`
  // false.
  EXPECT_FALSE(events[2].reply.ok);
  EXPECT_EQ(events[3].reply.kind, R::CellSize);
  // The leading 6 names the report and is not among the numbers; what remains keeps the order in
  // which it was sent.
  EXPECT_EQ(events[3].reply.numbers, (std::vector<int>{16, 8}));
  EXPECT_EQ(events[4].reply.kind, R::DeviceAttributes);
  EXPECT_EQ(events[4].reply.numbers, (std::vector<int>{62, 4, 22}));
  EXPECT_EQ(events[5].reply.kind, R::CursorPosition);
  EXPECT_EQ(events[5].reply.numbers, (std::vector<int>{7, 33}));

  events.clear();  // xterm's read-back SGR, a refused one, and the cursor's colour
  decoder.feed("\x1bP1$r0;38:2::1:2:3m\x1b\\\x1bP0$r\x1b\\\x1b]12;rgb:0000/0000/0000\a", events);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].reply.kind, R::SgrReport);
  EXPECT_TRUE(events[0].reply.ok);
  // Colons and semicolons separate alike, and an empty field becomes -1, so 0;38:2::1:2:3 gives
  // seven numbers. Dropping the empty field would shift the colour by one place.
  EXPECT_EQ(events[0].reply.numbers, (std::vector<int>{0, 38, 2, -1, 1, 2, 3}));
  EXPECT_EQ(events[1].reply.kind, R::SgrReport);
  EXPECT_FALSE(events[1].reply.ok);
  EXPECT_EQ(events[2].reply.kind, R::CursorColor);
}

TEST(KeyDecoder, WhatIsLeftPendingExpires) {
  KeyDecoder decoder;
  std::vector<InputEvent> events;
  decoder.feed("\x1b", events);
  // A single Escape byte may be the key itself or the start of a sequence, so no event comes until
  // more bytes arrive or expire() settles it as the key.
  EXPECT_EQ(decoder.pending(), KeyDecoder::Pending::LoneEscape);
  decoder.expire(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, Key::of(KeyCode::Escape));

  events.clear();
  decoder.feed("\x1b[1;5", events);  // a sequence cut off for good: dropped, not typed
  EXPECT_EQ(decoder.pending(), KeyDecoder::Pending::Partial);
  decoder.expire(events);
  // x could end a CSI sequence. It comes out as a typed character because expire() has thrown the
  // unfinished "\x1b[1;5" away.
  decoder.feed("x", events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, Key::character('x'));

  events.clear();
  // The first byte of a two-byte UTF-8 character. Unlike a cut-off sequence it leaves an event
  // behind when it expires: the input is refused.
  decoder.feed("\xc3", events);
  decoder.expire(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::Refused);

  events.clear();  // an endless sequence does not grow the buffer for ever
  // An OSC string that is not closed. None of its letters may come out as typed keys.
  decoder.feed("\x1b]" + std::string(100000, 'a'), events);
  decoder.feed("q", events);
  // Two outcomes are fine: q is taken as part of the sequence, or it is read as a key.
  EXPECT_LE(events.size(), 1u);
}

TEST(KeyDecoder, LatinOneTerminalsSendOneByteACharacter) {
  KeyDecoder decoder(/*utf8=*/false);
  std::vector<InputEvent> events;
  // With UTF-8 off each byte is a whole character, and it is still translated to the PC set: e4
  // becomes 0x84 and d6 becomes 0x99. The currency sign has no place in that set, so it is
  // refused.
  decoder.feed("\xe4\xd6\xa4", events);  // ä Ö ¤
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].key, Key::character(0x84));
  EXPECT_EQ(events[1].key, Key::character(0x99));
  EXPECT_EQ(events[2].kind, Kind::Refused);
}

}  // namespace
}  // namespace jorkki
