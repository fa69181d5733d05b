// A language of the browser game that the page fetches only when it is played (lang-en.bin):
// the catalogue's entries and the language's animations in one file, written by the build
// (catalog_generator pack) and read by the game. Its layout (all numbers 32-bit little-endian, a
// string is its length and then its bytes):
//   "JKLPACK2", the FNV-1a hash of everything after it, the story's version it was made for,
//   the language code,
//   the number of entries, then each entry's context, Finnish text and translation (sorted by
//   context, then by the Finnish text),
//   the number of files, then each file's name and bytes (as in the language's data folder).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/catalog.h"

namespace jorkki {

inline constexpr std::string_view kLanguagePackMagic = "JKLPACK2";

/// The largest pack read: English's is 76 KB; what is larger is no pack of this game's.
inline constexpr std::size_t kLanguagePackMaxBytes = 2 << 20;

/// A file of the language's data folder.
struct PackedFile {
  std::string_view name;  // "en/anima1.anm", as the build packs data/
  std::string_view bytes;
};

/// A pack as read: its catalogue and files point into its own copy of the bytes.
struct LanguagePack {
  std::shared_ptr<const std::string> bytes;
  std::string_view version;  // the story's version it was made for
  std::string_view language;
  std::vector<CatalogEntry> entries;
  std::vector<PackedFile> files;

  // The pack carries no name of its language: only the help shows one, and the page has none.
  Catalog catalog() const { return Catalog{language, entries, language}; }
};

/// The pack in `bytes`; nothing, with `error` saying why, when it is truncated or damaged.
std::optional<LanguagePack> readLanguagePack(std::string bytes, std::string& error);

/// The pack of `version` and language `code` with these entries (sorted, as a Catalog's) and
/// files.
std::string writeLanguagePack(std::string_view version, std::string_view code,
                              std::span<const CatalogEntry> entries,
                              std::span<const PackedFile> files);

/// The hash that guards a pack's contents.
std::uint32_t languagePackHash(std::string_view bytes);

}  // namespace jorkki
