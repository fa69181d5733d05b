#include "console/language_pack.h"

#include <cstdint>
#include <tuple>

namespace jorkki {

std::uint32_t languagePackHash(std::string_view bytes) {
  std::uint32_t hash = 2166136261u;
  for (const char ch : bytes) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 16777619u;
  }
  return hash;
}

namespace {

void appendNumber(std::string& out, std::uint32_t number) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((number >> (8 * i)) & 0xFF);
}

void appendText(std::string& out, std::string_view text) {
  appendNumber(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

/// Reads the pack's numbers and strings, each checked against what is left of it.
class PackReader {
 public:
  explicit PackReader(std::string_view bytes) : rest_(bytes) {}

  bool number(std::uint32_t& out) {
    if (rest_.size() < 4) return false;
    out = 0;
    for (int i = 3; i >= 0; --i) out = (out << 8) | static_cast<unsigned char>(rest_[i]);
    rest_.remove_prefix(4);
    return true;
  }
  bool text(std::string_view& out) {
    std::uint32_t size = 0;
    if (!number(size) || size > rest_.size()) return false;
    out = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return true;
  }
  /// Whether `count` items of at least `smallest` bytes each can still be there: a damaged
  /// count must not make the reader reserve memory for them.
  bool roomFor(std::uint32_t count, std::size_t smallest) const {
    return count <= rest_.size() / smallest;
  }
  bool atEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace

std::string writeLanguagePack(std::string_view version, std::string_view code,
                              std::span<const CatalogEntry> entries,
                              std::span<const PackedFile> files) {
  std::string body;
  appendText(body, version);
  appendText(body, code);
  appendNumber(body, static_cast<std::uint32_t>(entries.size()));
  for (const CatalogEntry& entry : entries) {
    appendText(body, entry.context);
    appendText(body, entry.original);
    appendText(body, entry.translation);
  }
  appendNumber(body, static_cast<std::uint32_t>(files.size()));
  for (const PackedFile& file : files) {
    appendText(body, file.name);
    appendText(body, file.bytes);
  }
  std::string out(kLanguagePackMagic);
  appendNumber(out, languagePackHash(body));
  return out + body;
}

std::optional<LanguagePack> readLanguagePack(std::string bytes, std::string& error) {
  LanguagePack pack;
  pack.bytes = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view all = *pack.bytes;
  const auto fail = [&error](const char* why) {
    error = why;
    return std::nullopt;
  };
  if (all.size() > kLanguagePackMaxBytes) return fail("the language pack is too large");
  if (!all.starts_with(kLanguagePackMagic)) return fail("not a language pack");
  PackReader header(all.substr(kLanguagePackMagic.size()));
  std::uint32_t hash = 0;
  if (!header.number(hash)) return fail("the language pack is cut short");
  const std::string_view body = all.substr(kLanguagePackMagic.size() + 4);
  if (languagePackHash(body) != hash) return fail("the language pack is cut short or damaged");
  PackReader in(body);
  std::uint32_t count = 0;
  if (!in.text(pack.version) || !in.text(pack.language) || !in.number(count) ||
      !in.roomFor(count, 12)) {
    return fail("the language pack is damaged");
  }
  if (pack.language.empty() || pack.language == kFinnish) {
    return fail("the language pack names no language");
  }
  pack.entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    CatalogEntry entry;
    if (!in.text(entry.context) || !in.text(entry.original) || !in.text(entry.translation)) {
      return fail("the language pack is damaged");
    }
    if (!pack.entries.empty() &&
        std::tie(pack.entries.back().context, pack.entries.back().original) >=
            std::tie(entry.context, entry.original)) {
      return fail("the language pack's texts are out of order");
    }
    pack.entries.push_back(entry);
  }
  if (!in.number(count) || !in.roomFor(count, 8)) return fail("the language pack is damaged");
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view name, content;
    if (!in.text(name) || !in.text(content)) return fail("the language pack is damaged");
    pack.files.push_back({name, content});
  }
  if (!in.atEnd()) return fail("the language pack is damaged");
  return pack;
}

}  // namespace jorkki
