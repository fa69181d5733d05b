// The bytes a terminal sends, fed to the key decoder whole and in pieces of every size. It may
// not crash or grow without bound, every key it makes is one the console knows, and how read()
// happened to split the bytes changes nothing: the same keys and replies come out.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frontends/terminal/key_decoder.h"

namespace {

using jorkki::InputEvent;
using jorkki::KeyDecoder;

// A sequence that never ends is dropped once the decoder holds this much of it, and where the
// pieces fall then decides what is dropped; below it no split may matter.
constexpr std::size_t kSplitNeverMatters = 512;

bool same(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.key == b.key && a.reply.kind == b.reply.kind &&
         a.reply.numbers == b.reply.numbers && a.reply.ok == b.reply.ok;
}

std::vector<InputEvent> decode(std::string_view bytes, bool utf8, std::size_t piece) {
  KeyDecoder decoder(utf8);
  std::vector<InputEvent> events;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.feed(bytes.substr(at, piece), events);
  }
  decoder.expire(events);
  if (decoder.pending() != KeyDecoder::Pending::None) __builtin_trap();
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the locale and the size of the pieces.
  const bool utf8 = (data[0] & 1) != 0;
  const std::size_t piece = 1 + data[0] / 2;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::vector<InputEvent> split = decode(bytes, utf8, piece);
  for (const InputEvent& event : split) {
    if (event.kind == InputEvent::Kind::Key && event.key.code == jorkki::KeyCode::Char &&
        event.key.ch < 32) {
      __builtin_trap();  // control codes are keys of their own, never characters
    }
  }
  if (bytes.size() <= kSplitNeverMatters) {
    const std::vector<InputEvent> whole = decode(bytes, utf8, bytes.size() + 1);
    if (whole.size() != split.size()) __builtin_trap();
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (!same(whole[i], split[i])) __builtin_trap();
    }
  }
  return 0;
}
