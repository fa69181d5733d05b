#include "journal/journal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace jorkki {
namespace {

using Named = std::pair<std::string_view, KeyCode>;

constexpr std::array kKeyNames = {
    Named{"Enter", KeyCode::Enter},      Named{"Bksp", KeyCode::Backspace},
    Named{"Del", KeyCode::Delete},       Named{"Left", KeyCode::Left},
    Named{"Right", KeyCode::Right},      Named{"CLeft", KeyCode::CtrlLeft},
    Named{"CRight", KeyCode::CtrlRight}, Named{"Home", KeyCode::Home},
    Named{"End", KeyCode::End},          Named{"CEnd", KeyCode::CtrlEnd},
    Named{"Ins", KeyCode::Insert},       Named{"Esc", KeyCode::Escape},
    Named{"Tab", KeyCode::Tab},          Named{"Up", KeyCode::Up},
    Named{"Down", KeyCode::Down},        Named{"Break", KeyCode::Break},
    Named{"Other", KeyCode::Other},      Named{"Mod", KeyCode::ModifierOnly},
};

template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

std::optional<Key> decodeKey(std::string_view text) {
  for (const auto& [name, code] : kKeyNames) {
    if (text == name) return Key::of(code);
  }
  const std::optional<unsigned> code = wholeNumber<unsigned>(text);
  if (!code || *code < 32 || *code > 255) return std::nullopt;
  return Key::character(static_cast<std::uint8_t>(*code));
}

std::string encodeKey(Key key) {
  if (key.code == KeyCode::Char) return std::to_string(key.ch);
  for (const auto& [name, code] : kKeyNames) {
    if (key.code == code) return std::string(name);
  }
  return "Other";
}

}  // namespace

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::string encodeEntry(const JournalEntry& entry) {
  std::string text = entry.kind == JournalEntry::Kind::Wait ? "w" : "p";
  text += std::to_string(entry.time);
#ifndef __EMSCRIPTEN__
  if (entry.cursor) {
    text += '@';
    text += std::to_string(Micros{entry.cursor->row});
    text += ',';
    text += std::to_string(Micros{entry.cursor->col});
  }
#endif
  for (std::size_t i = 0; i < entry.keys.size(); ++i) {
    text += i == 0 ? ':' : ',';
    text += encodeKey(entry.keys[i]);
  }
  return text;
}

std::optional<JournalEntry> decodeEntry(std::string_view text) {
  if (text.empty() || (text[0] != 'w' && text[0] != 'p')) return std::nullopt;
  JournalEntry entry;
  entry.kind = text[0] == 'w' ? JournalEntry::Kind::Wait : JournalEntry::Kind::Animation;
  text.remove_prefix(1);
  // The page plays its animations in the program, and they leave the cursor where the console
  // has it: its journals tell no cursor, and its program, which has a size to keep to, reads
  // none (an entry with one is no entry there).
#ifndef __EMSCRIPTEN__
  if (const std::size_t at = text.find('@'); at != std::string_view::npos) {
    if (entry.kind != JournalEntry::Kind::Animation) return std::nullopt;
    const std::string_view place = text.substr(at + 1);
    const std::size_t comma = place.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<unsigned> row = wholeNumber<unsigned>(place.substr(0, comma));
    const std::optional<unsigned> col = wholeNumber<unsigned>(place.substr(comma + 1));
    // Any place a terminal can report; the console keeps the cursor within its screen itself.
    if (!row || !col || *row < 1 || *col < 1 || *row > 9999 || *col > 9999) return std::nullopt;
    entry.cursor = CursorPos{static_cast<int>(*row), static_cast<int>(*col)};
    text = text.substr(0, at);
  }
#endif
  const std::size_t colon = text.find(':');
  const std::optional<Micros> time = wholeNumber<Micros>(text.substr(0, colon));
  if (!time || *time < 0 || *time > kLatestTime) return std::nullopt;
  entry.time = *time;
  if (colon == std::string_view::npos) return entry;
  if (entry.kind != JournalEntry::Kind::Wait) return std::nullopt;
  std::string_view keys = text.substr(colon + 1);
  for (;;) {
    const std::size_t comma = keys.find(',');
    const std::optional<Key> key = decodeKey(keys.substr(0, comma));
    if (!key) return std::nullopt;
    entry.keys.push_back(*key);
    if (comma == std::string_view::npos) break;
    keys.remove_prefix(comma + 1);
  }
  return entry;
}

JournalReplay::JournalReplay(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) add(entry);
}

void JournalReplay::checkRoomFor(std::size_t bytes) const {
  const std::size_t used = text_.size() + starts_.size();
  if (bytes >= kJournalMaxBytes - used) {
    throw JournalRejected{"the saved game is larger than " + std::to_string(kJournalMaxBytes) +
                          " bytes"};
  }
}

void JournalReplay::add(std::string_view entry) {
  const std::string which = "entry " + std::to_string(size() + 1);
  if (entry.empty()) throw JournalRejected{which + " is empty"};
  if (entry.find('\0') != std::string_view::npos) throw JournalRejected{which + " holds a NUL"};
  checkRoomFor(entry.size());
  starts_.push_back(static_cast<std::uint32_t>(text_.size()));
  text_ += entry;
}

JournalEntry JournalReplay::take(JournalEntry::Kind kind) {
  const std::size_t start = starts_.at(next_);
  const std::size_t end = next_ + 1 < starts_.size() ? starts_[next_ + 1] : text_.size();
  const std::optional<JournalEntry> entry =
      decodeEntry(std::string_view(text_).substr(start, end - start));
  if (!entry) throw JournalRejected{"entry " + std::to_string(next_ + 1) + " cannot be read"};
  if (entry->kind != kind) {
    throw JournalRejected{"entry " + std::to_string(next_ + 1) + " does not fit the game"};
  }
  ++next_;
  return *entry;
}

}  // namespace jorkki
