/*
 * Turns the text of an animation into sprites, actor names and a flat list of steps, and rejects
 * bad input with a FormatError. Parser::run walks the text once: rows that begin with |, : or ;
 * gather in rows_, while any other line first closes the open sprite and then goes to command,
 * which mostly appends steps. Names become indices as they are met, so a sprite must be defined
 * above its use. A repeat is unrolled at its end, which lets validateStage replay the steps in
 * order afterwards. The members hold the state of one text, so a Parser serves for one run.
 */
#include "player/parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "player/visible_bytes.h"

namespace jorkki::anim {
namespace {

constexpr std::string_view kMagic = "jorkki-animation";

std::string quoted(std::string_view s) {
  std::string out = "\"";
  out += visibleBytes(s);
  out += '"';
  return out;
}

/// One line split into words; a double-quoted text is one word (kept with its quotes).
std::vector<std::string_view> splitWords(std::string_view line, int lineNo) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::size_t end = i;
    // The search starts after the opening quote, and there is no escape, so a text cannot hold a
    // double quote itself. What follows the closing quote starts a new word even without a blank.
    if (line[i] == '"') {
      end = line.find('"', i + 1);
      if (end == std::string_view::npos) throw FormatError(lineNo, "the text has no closing \"");
      ++end;
    } else {
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    }
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

/// A character as Unicode names it: U+ and at least four hexadecimal digits.
std::string codePoint(char32_t ch) {
  std::string digits;
  // Takes the lowest four bits each time and puts their digit in front; the size test pads with
  // zeros, so 0x41 gives 0041 and 0x1F600 gives 1F600.
  for (auto value = static_cast<std::uint32_t>(ch); value != 0 || digits.size() < 4; value >>= 4) {
    digits.insert(digits.begin(), "0123456789ABCDEF"[value & 0xF]);
  }
  return "U+" + digits;
}

/// UTF-8 to CP437, or a message saying which character the PC cannot show.
std::string toCp437(std::string_view utf8, int lineNo) {
  std::string out;
  while (!utf8.empty()) {
    std::size_t used = 0;
    const auto ch = decodeUtf8(utf8, used);
    if (!ch || *ch == 0xFFFD) throw FormatError(lineNo, "the line is not valid UTF-8");
    if (*ch == '\t') throw FormatError(lineNo, "a tab in a picture; use blanks");
    const auto code = unicodeToCp437(*ch);
    if (!code) {
      throw FormatError(lineNo, quoted(utf8.substr(0, used)) + " (" + codePoint(*ch) +
                                    ") is not a character of the PC's code page 437");
    }
    out += static_cast<char>(*code);
    utf8.remove_prefix(used);
  }
  return out;
}

class Parser {
 public:
  Animation run(std::string_view text);

 private:
  // A repeat that still waits for its end: where its body starts in anim_.steps, and how much
  // playing time there was before it, so that endRepeat can take the differences.
  struct Loop {
    int line;
    int count;
    std::size_t firstStep;
    std::int64_t msBefore;
  };
  // The rows of the open sprite as they come. Row n of fg and of bg colours row n of picture, so
  // the lists are matched by position and not by where the rows stand in the text.
  struct PictureRows {
    std::vector<std::string> picture, fg, bg;
    std::vector<int> fgLines, bgLines;
  };

  void command(std::vector<std::string_view> words);
  void colourRow(char marker, std::string_view rest);
  void finishSprite();
  void beginSprite(const std::vector<std::string_view>& words);
  void put(const std::vector<std::string_view>& words);
  void move(const std::vector<std::string_view>& words);
  void repeat(const std::vector<std::string_view>& words);
  void endRepeat(const std::vector<std::string_view>& words);
  void wait(const std::vector<std::string_view>& words);
  void addStep(Step step);
  void addWaitTime(std::int64_t ms, std::int64_t times = 1);
  void validateStage() const;

  [[noreturn]] void fail(const std::string& what) const {
    // An empty text fails before a line has been counted, so line_ may be 0 here and is reported
    // as 1.
    throw FormatError(std::max(line_, 1), what);
  }
  int number(std::string_view word, int low, int high, std::string_view what) const;
  std::size_t inkWords(const std::vector<std::string_view>& words, std::size_t at, Ink& ink) const;
  int spriteIndex(std::string_view name) const;
  int actorIndex(std::string_view name, bool create);
  void checkName(std::string_view name, std::string_view what) const;
  void expectCount(const std::vector<std::string_view>& words, std::size_t count,
                   std::string_view usage) const;

  Animation anim_;
  std::map<std::string, int, std::less<>> spriteByName_, actorByName_;
  // Line of definition by sprite index, entered by beginSprite before the sprite itself is in
  // anim_.sprites.
  std::map<int, int> spriteLine_;
  std::vector<Loop> loops_;
  int line_ = 0;
  bool sawHeader_ = false;
  std::optional<Sprite> open_;  // the sprite whose rows are being read
  bool openSolid_ = false;
  PictureRows rows_;
};

int Parser::number(std::string_view word, int low, int high, std::string_view what) const {
  int value = 0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // from_chars reads no plus sign, so one is skipped first. The end pointer has to reach the end
  // of the word, which rejects 12x, and a value too big for int gets the range message with the
  // word as written.
  if (!word.empty() && word[0] == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc::result_out_of_range) {
    fail(std::string(what) + " " + quoted(word) + " is out of range (" + std::to_string(low) +
         " to " + std::to_string(high) + ")");
  }
  if (error != std::errc() || end != last || first == last) {
    fail(std::string(what) + " must be a whole number, not " + quoted(word));
  }
  if (value < low || value > high) {
    fail(std::string(what) + " " + std::to_string(value) + " is out of range (" +
         std::to_string(low) + " to " + std::to_string(high) + ")");
  }
  return value;
}

/// Reads "ink FG [BG]" at `at` when present; returns how many words it took.
std::size_t Parser::inkWords(const std::vector<std::string_view>& words, std::size_t at,
                             Ink& ink) const {
  if (at >= words.size() || words[at] != "ink") return 0;
  if (at + 1 >= words.size()) fail("ink needs a foreground colour (0-31)");
  ink.fg = number(words[at + 1], 0, 31, "foreground");
  ink.bg = kKeepBackground;
  // A background is taken only when the next word starts with a digit, so in "ink 7 solid" the
  // word solid is left to the caller and 2 is returned, while "ink 14 1 solid" returns 3.
  if (at + 2 < words.size() && !words[at + 2].empty() && std::isdigit(words[at + 2][0])) {
    ink.bg = number(words[at + 2], 0, 15, "background");
    return 3;
  }
  return 2;
}

void Parser::checkName(std::string_view name, std::string_view what) const {
  if (name.empty() || name.size() > static_cast<std::size_t>(Limits::kMaxNameLength)) {
    fail(std::string(what) + " names are 1 to " + std::to_string(Limits::kMaxNameLength) +
         " characters");
  }
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') {
      fail(std::string(what) + " name " + quoted(name) +
           " may hold only letters a-z, digits, - and _");
    }
  }
}

int Parser::spriteIndex(std::string_view name) const {
  auto it = spriteByName_.find(name);
  if (it == spriteByName_.end()) fail("no sprite called " + quoted(name) + " is defined above");
  return it->second;
}

// Gives the index of a name, and with create set adds a name not seen before. Only put creates;
// the other commands need a put further up in the text. Whether the name is on the screen at that
// moment is left to validateStage.
int Parser::actorIndex(std::string_view name, bool create) {
  if (auto it = actorByName_.find(name); it != actorByName_.end()) return it->second;
  if (!create) fail("nothing called " + quoted(name) + " has been put on the screen");
  if (anim_.actorNames.size() >= Limits::kMaxActors) {
    fail("more than " + std::to_string(Limits::kMaxActors) + " different names on the screen");
  }
  const int index = static_cast<int>(anim_.actorNames.size());
  anim_.actorNames.emplace_back(name);
  actorByName_.emplace(std::string(name), index);
  return index;
}

void Parser::expectCount(const std::vector<std::string_view>& words, std::size_t count,
                         std::string_view usage) const {
  if (words.size() != count) fail("expected \"" + std::string(usage) + "\"");
}

void Parser::addStep(Step step) {
  if (anim_.steps.size() >= Limits::kMaxSteps) {
    fail("the animation has more than " + std::to_string(Limits::kMaxSteps) + " steps");
  }
  // The line stays with the step, and endRepeat copies it along, so an error in a later round
  // still names the line in the body.
  step.line = line_;
  anim_.steps.push_back(step);
}

void Parser::addWaitTime(std::int64_t ms, std::int64_t times) {
  // Dividing the remaining time instead of multiplying keeps the test free of overflow. A body
  // without waits has ms 0, which must not reach the division. With 500 ms left and ms 200 the
  // quotient is 2, so 3 more rounds fail.
  if (ms != 0 && times > (Limits::kMaxTotalMs - anim_.totalMs) / ms) {
    fail("the animation would last longer than " + std::to_string(Limits::kMaxTotalMs / 60'000) +
         " minutes");
  }
  anim_.totalMs += ms * times;
}

void Parser::beginSprite(const std::vector<std::string_view>& words) {
  if (words.size() < 2) fail("expected \"sprite NAME [ink FG [BG]] [solid]\"");
  checkName(words[1], "sprite");
  if (auto it = spriteByName_.find(words[1]); it != spriteByName_.end()) {
    fail("sprite " + quoted(words[1]) + " is already defined on line " +
         std::to_string(spriteLine_.at(it->second)));
  }
  Sprite sprite;
  sprite.name = std::string(words[1]);
  std::size_t at = 2;
  at += inkWords(words, at, sprite.ink);
  openSolid_ = false;
  if (at < words.size() && words[at] == "solid") {
    openSolid_ = true;
    ++at;
  }
  if (at != words.size()) fail("unexpected " + quoted(words[at]) + " after the sprite's name");
  open_ = std::move(sprite);
  rows_ = {};
  // The size is the index the sprite will get, since no other sprite can be added before
  // finishSprite runs.
  spriteLine_[static_cast<int>(anim_.sprites.size())] = line_;
}

void Parser::colourRow(char marker, std::string_view rest) {
  if (!open_) fail("a picture row outside a sprite (start one with \"sprite NAME\")");
  if (marker == '|') {
    if (rows_.picture.size() >= static_cast<std::size_t>(Limits::kMaxSpriteHeight)) {
      fail("a sprite may have at most " + std::to_string(Limits::kMaxSpriteHeight) + " rows");
    }
    rows_.picture.push_back(toCp437(rest, line_));
    // Measured after the conversion, because a character may take several bytes in UTF-8 but is
    // one column.
    if (rows_.picture.back().size() > static_cast<std::size_t>(Limits::kMaxSpriteWidth)) {
      fail("a sprite may be at most " + std::to_string(Limits::kMaxSpriteWidth) + " columns wide");
    }
    return;
  }
  auto& list = marker == ':' ? rows_.fg : rows_.bg;
  auto& lines = marker == ':' ? rows_.fgLines : rows_.bgLines;
  // The new row will colour the picture row at index list.size(), so that row has to exist
  // already. After two | rows, two : rows are accepted and a third fails.
  if (list.size() >= rows_.picture.size()) {
    fail(std::string(marker == ':' ? "foreground" : "background") +
         " row without a picture row above it to colour");
  }
  if (rest.size() > static_cast<std::size_t>(Limits::kMaxSpriteWidth)) {
    fail("a sprite may be at most " + std::to_string(Limits::kMaxSpriteWidth) + " columns wide");
  }
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c != '.' && c != ' ' && !std::isxdigit(static_cast<unsigned char>(c))) {
      fail("column " + std::to_string(i + 1) + " of the colour row holds " +
           quoted(rest.substr(i, 1)) + "; colours are 0-9 and a-f, \".\" for the ink");
    }
  }
  list.emplace_back(rest);
  lines.push_back(line_);
}

// Builds the cells from the gathered rows and registers the sprite. run calls it before each
// command and at the end of the text, so it does nothing when no sprite is open.
void Parser::finishSprite() {
  if (!open_) return;
  Sprite sprite = std::move(*open_);
  open_.reset();
  const int spriteLine = spriteLine_.at(static_cast<int>(anim_.sprites.size()));
  if (rows_.picture.empty()) {
    throw FormatError(spriteLine, "sprite " + quoted(sprite.name) + " has no picture rows (\"|\")");
  }
  std::size_t width = 0;
  for (const auto* list : {&rows_.picture, &rows_.fg, &rows_.bg}) {
    for (const auto& row : *list) width = std::max(width, row.size());
  }
  sprite.width = static_cast<int>(width);
  sprite.height = static_cast<int>(rows_.picture.size());
  sprite.cells.assign(width * rows_.picture.size(), SpriteCell{});
  const auto hex = [](char c) -> std::int8_t {
    if (c == '.' || c == ' ') return kInkColour;
    return static_cast<std::int8_t>(std::isdigit(static_cast<unsigned char>(c))
                                        ? c - '0'
                                        : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  };
  for (std::size_t r = 0; r < rows_.picture.size(); ++r) {
    for (std::size_t c = 0; c < width; ++c) {
      SpriteCell& cell = sprite.cells[r * width + c];
      const auto& pic = rows_.picture[r];
      cell.ch = c < pic.size() ? static_cast<std::uint8_t>(pic[c]) : ' ';
      if (r < rows_.fg.size() && c < rows_.fg[r].size()) cell.fg = hex(rows_.fg[r][c]);
      if (r < rows_.bg.size() && c < rows_.bg[r].size()) cell.bg = hex(rows_.bg[r][c]);
      // A blank without a colour is not opaque in an ordinary sprite. In a solid one it is, as
      // long as it lies within its picture row; past the end of a short row only a colour makes
      // the cell opaque.
      cell.opaque = openSolid_ ? c < pic.size() || cell.fg != kInkColour || cell.bg != kInkColour
                               : cell.ch != ' ' || cell.fg != kInkColour || cell.bg != kInkColour;
    }
  }
  spriteByName_.emplace(sprite.name, static_cast<int>(anim_.sprites.size()));
  anim_.sprites.push_back(std::move(sprite));
}

// Handles both a named sprite and a quoted text, which becomes a sprite of one row. The actor goes
// by the sprite's name, or by a generated one for a text, unless "as" gives another; that lets one
// sprite serve several actors at once.
void Parser::put(const std::vector<std::string_view>& words) {
  // put WHAT at ROW COL [ink FG [BG]] [as NAME]
  if (words.size() < 5 || words[2] != "at") {
    fail("expected \"put SPRITE at ROW COL [ink FG [BG]] [as NAME]\"");
  }
  Step step;
  step.kind = StepKind::Put;
  std::string_view actorName = words[1];
  std::string textActor;
  if (words[1].front() == '"') {
    // splitWords keeps both quotes, so the word has at least two characters and the subtraction
    // cannot wrap.
    const std::string text = toCp437(words[1].substr(1, words[1].size() - 2), line_);
    if (text.empty()) fail("the text is empty");
    if (anim_.sprites.size() >= Limits::kMaxSprites) {
      fail("more than " + std::to_string(Limits::kMaxSprites) + " sprites and texts");
    }
    Sprite sprite;
    sprite.name = "text on line " + std::to_string(line_);
    sprite.width = static_cast<int>(text.size());
    sprite.height = 1;
    for (char c : text)
      sprite.cells.push_back({static_cast<std::uint8_t>(c), kInkColour, kInkColour, true});
    step.sprite = static_cast<int>(anim_.sprites.size());
    spriteLine_[step.sprite] = line_;
    anim_.sprites.push_back(std::move(sprite));
    // No name written in a file can look like this.
    textActor.assign(1, '"').append(std::to_string(line_));
    // actorName is a view into textActor, which is declared outside the branch so that it outlives
    // the call of actorIndex.
    actorName = textActor;
  } else {
    step.sprite = spriteIndex(words[1]);
  }
  step.row = number(words[3], Limits::kMinPositionOffset, Limits::kMaxPosition, "the row");
  step.col = number(words[4], Limits::kMinPositionOffset, Limits::kMaxPosition, "the column");
  std::size_t at = 5;
  if (const std::size_t used = inkWords(words, at, step.ink)) {
    step.hasInk = true;
    at += used;
  }
  if (at < words.size() && words[at] == "as") {
    if (at + 1 >= words.size()) fail("\"as\" needs a name");
    checkName(words[at + 1], "the");
    actorName = words[at + 1];
    at += 2;
  }
  if (at != words.size()) fail("unexpected " + quoted(words[at]));
  step.actor = actorIndex(actorName, true);
  addStep(step);
}

void Parser::move(const std::vector<std::string_view>& words) {
  if (words.size() != 5 || (words[2] != "to" && words[2] != "by")) {
    fail("expected \"move NAME to ROW COL\" or \"move NAME by ROWS COLS\"");
  }
  Step step;
  step.kind = StepKind::Move;
  step.actor = actorIndex(words[1], false);
  const bool relative = words[2] == "by";
  // An offset may be as far as kMaxPosition in either direction; where it leads is checked in
  // validateStage, as it depends on the steps before it.
  const int low = relative ? -Limits::kMaxPosition : Limits::kMinPositionOffset;
  step.row = number(words[3], low, Limits::kMaxPosition, relative ? "the rows" : "the row");
  step.col = number(words[4], low, Limits::kMaxPosition, relative ? "the columns" : "the column");
  step.relative = relative;
  addStep(step);
}

void Parser::repeat(const std::vector<std::string_view>& words) {
  expectCount(words, 2, "repeat COUNT");
  if (loops_.size() >= static_cast<std::size_t>(Limits::kMaxNesting)) {
    fail("repeats nest at most " + std::to_string(Limits::kMaxNesting) + " deep");
  }
  loops_.push_back({line_, number(words[1], 1, Limits::kMaxRepeat, "the count"), anim_.steps.size(),
                    anim_.totalMs});
}

// Unrolls the innermost repeat. The body already stands once in anim_.steps, so count - 1 copies
// follow: with 10 steps, a body from index 7 on and a count of 4, three rounds of 3 steps bring
// the list to 19. An inner repeat has been unrolled by then and is copied as part of the body.
void Parser::endRepeat(const std::vector<std::string_view>& words) {
  expectCount(words, 1, "end");
  if (loops_.empty()) fail("\"end\" without a \"repeat\"");
  const Loop loop = loops_.back();
  loops_.pop_back();
  const std::size_t bodySize = anim_.steps.size() - loop.firstStep;
  const std::int64_t bodyMs = anim_.totalMs - loop.msBefore;
  const auto extra = static_cast<std::size_t>(loop.count - 1);
  // Tested before anything is copied, so that nested repeats cannot make the list outgrow
  // kMaxSteps; an empty body would divide by zero.
  if (bodySize != 0 && extra > (Limits::kMaxSteps - anim_.steps.size()) / bodySize) {
    fail("the repeat makes the animation longer than " + std::to_string(Limits::kMaxSteps) +
         " steps");
  }
  addWaitTime(bodyMs, static_cast<std::int64_t>(extra));
  for (std::size_t i = 0; i < extra; ++i) {
    for (std::size_t s = 0; s < bodySize; ++s) {
      anim_.steps.push_back(anim_.steps[loop.firstStep + s]);
    }
  }
}

void Parser::wait(const std::vector<std::string_view>& words) {
  expectCount(words, 2, "wait MILLISECONDS");
  Step step;
  step.kind = StepKind::Wait;
  step.ms = number(words[1], 1, Limits::kMaxWaitMs, "the wait");
  addWaitTime(step.ms);
  addStep(step);
}

// words holds at least one word, since run skips blank lines. The first command has to be the
// header, whose version decides whether the rest can be read.
void Parser::command(std::vector<std::string_view> words) {
  const std::string_view verb = words[0];
  if (!sawHeader_) {
    if (verb != kMagic || words.size() != 2) {
      fail("an animation starts with the line \"" + std::string(kMagic) + " 1\"");
    }
    if (words[1] != "1")
      fail("version " + visibleBytes(words[1]) + " is not known; this player reads version 1");
    sawHeader_ = true;
    return;
  }
  if (verb == "sprite") {
    if (anim_.sprites.size() >= Limits::kMaxSprites) {
      fail("more than " + std::to_string(Limits::kMaxSprites) + " sprites and texts");
    }
    beginSprite(words);
    return;
  }
  Step step;
  if (verb == "clear") {
    if (words.size() > 2) fail("expected \"clear [BACKGROUND]\"");
    step.kind = StepKind::Clear;
    step.ink.bg = words.size() == 2 ? number(words[1], 0, 15, "background") : 0;
    addStep(step);
  } else if (verb == "put") {
    put(words);
  } else if (verb == "move") {
    move(words);
  } else if (verb == "swap") {
    expectCount(words, 3, "swap NAME SPRITE");
    step.kind = StepKind::Swap;
    step.actor = actorIndex(words[1], false);
    step.sprite = spriteIndex(words[2]);
    addStep(step);
  } else if (verb == "paint") {
    if (words.size() < 3 || words.size() > 4) fail("expected \"paint NAME FG [BG]\"");
    step.kind = StepKind::Paint;
    step.actor = actorIndex(words[1], false);
    step.ink.fg = number(words[2], 0, 31, "foreground");
    step.ink.bg = words.size() == 4 ? number(words[3], 0, 15, "background") : kKeepBackground;
    addStep(step);
  } else if (verb == "hide") {
    expectCount(words, 2, "hide NAME");
    step.kind = StepKind::Hide;
    step.actor = actorIndex(words[1], false);
    addStep(step);
  } else if (verb == "wait") {
    wait(words);
  } else if (verb == "repeat") {
    repeat(words);
  } else if (verb == "end") {
    endRepeat(words);
  } else {
    fail("unknown command " + quoted(verb));
  }
}

/// The unrolled steps, played through once without drawing: every name a step uses must be on
/// the screen at that moment, and relative moves must stay within the positions allowed.
void Parser::validateStage() const {
  struct Place {
    bool present = false;
    int row = 0, col = 0;
  };
  std::vector<Place> stage(anim_.actorNames.size());
  for (const Step& step : anim_.steps) {
    if (step.kind == StepKind::Clear) {
      for (auto& place : stage) place.present = false;
      continue;
    }
    if (step.kind == StepKind::Wait) continue;
    // Clear and Wait have no actor, so they must be dealt with before this index is used.
    Place& place = stage[static_cast<std::size_t>(step.actor)];
    if (step.kind == StepKind::Put) {
      place = {true, step.row, step.col};
      continue;
    }
    // Move, swap, paint and hide get this far. A second round of a repeat fails here if the first
    // one hid the name and the body does not put it again.
    if (!place.present) {
      throw FormatError(step.line, quoted(anim_.actorNames[static_cast<std::size_t>(step.actor)]) +
                                       " is not on the screen at this point");
    }
    if (step.kind == StepKind::Hide) place.present = false;
    if (step.kind != StepKind::Move) continue;
    // Relative moves add up over the rounds: from column 70, three moves by 5 lead to 85, and each
    // stop is checked, not only the last.
    place.row = step.relative ? place.row + step.row : step.row;
    place.col = step.relative ? place.col + step.col : step.col;
    if (place.row < Limits::kMinPositionOffset || place.row > Limits::kMaxPosition ||
        place.col < Limits::kMinPositionOffset || place.col > Limits::kMaxPosition) {
      throw FormatError(step.line,
                        "the move takes " +
                            quoted(anim_.actorNames[static_cast<std::size_t>(step.actor)]) +
                            " too far off the screen");
    }
  }
}

Animation Parser::run(std::string_view text) {
  if (text.size() > Limits::kMaxFileBytes) {
    throw FormatError(
        0, "the file is larger than " + std::to_string(Limits::kMaxFileBytes / (1 << 20)) + " MiB");
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark from an editor
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A last line without a newline counts as well, and a newline at the very end starts no
    // further line.
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_;
    // Files with CR LF line ends would otherwise carry the CR into a picture row or the last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > Limits::kMaxLineBytes) {
      fail("the line is longer than " + std::to_string(Limits::kMaxLineBytes) + " bytes");
    }
    const std::size_t first = line.find_first_not_of(" \t");
    // Blank lines and # comments do not close the open sprite, so they may stand between its rows.
    if (first == std::string_view::npos || line[first] == '#') continue;
    const char marker = line[first];
    if (marker == '|' || marker == ':' || marker == ';') {
      if (!sawHeader_) fail("an animation starts with the line \"" + std::string(kMagic) + " 1\"");
      colourRow(marker, line.substr(first + 1));
      continue;
    }
    // The sprite has to be registered before the command runs, as a put may name it and a text
    // would take its index.
    finishSprite();
    command(splitWords(line, line_));
  }
  finishSprite();
  if (!sawHeader_) fail("an animation starts with the line \"" + std::string(kMagic) + " 1\"");
  if (!loops_.empty()) throw FormatError(loops_.back().line, "\"repeat\" without its \"end\"");
  if (anim_.totalMs == 0) fail("the animation never waits, so nothing would be seen");
  // Needs the unrolled steps, so it comes after the test for open repeats.
  validateStage();
  // anim_ is a member, so without std::move it would be copied.
  return std::move(anim_);
}

}  // namespace

Animation parseAnimation(std::string_view text) { return Parser().run(text); }

}  // namespace jorkki::anim
