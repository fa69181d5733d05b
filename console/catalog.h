// The languages of the game. Finnish is the game's own: every text a player reads is written
// in Finnish in the code, and that text is the key of its translation. The translations come
// from the gettext files in po/, turned into tables when the game is built, so no locale and
// no catalogue file is needed at run time (the browser build gets the same tables as a language
// pack that the page fetches, and hands its catalogue to the game itself).
#pragma once

#include <span>
#include <string>
#include <string_view>

// Marks a Finnish text for xgettext; the console translates it when it is printed.
#define N_(text) text

namespace jorkki {

struct CatalogEntry {
  std::string_view context;  // gettext's msgctxt, for a Finnish text that means two things
                             // (none does today: it is empty)
  std::string_view original;
  std::string_view translation;
};

/// One language's translations, sorted by context, then by the Finnish text.
struct Catalog {
  std::string_view language;  // its code, as --lang and JORKKI_LANG name it: "en"
  std::span<const CatalogEntry> entries;
  std::string_view name;  // in English, as its po file's Language-Team names it: "Swedish"

  /// The translation of `original`, or `original` itself where there is none (a picture's
  /// blocks, a text that is no message).
  std::string_view translate(std::string_view context, std::string_view original) const;
};

/// The Finnish game's code: no catalogue, the texts as the code has them.
inline constexpr std::string_view kFinnish = "fi";

/// The languages built into the game besides Finnish, one for each po/<code>.po.
std::span<const Catalog> builtInCatalogs();

/// The built-in catalogue of a language code; nullptr for Finnish, and for a language not built
/// in.
const Catalog* findCatalog(std::string_view language);

/// `finnish` in the language of `catalog` (nullptr: Finnish), for the front ends' own words.
inline std::string_view translated(const Catalog* catalog, std::string_view finnish) {
  return catalog ? catalog->translate({}, finnish) : finnish;
}
inline std::string_view translated(const Catalog* catalog, std::string_view context,
                                   std::string_view finnish) {
  return catalog ? catalog->translate(context, finnish) : finnish;
}

/// `pattern` with its "%s" replaced by `piece`: a message that holds a piece the program
/// supplies (a name, a size), so that a translation can place it where its language wants.
std::string withPiece(std::string_view pattern, std::string_view piece);

/// Whether the game can be played in `language` (Finnish or a built-in one).
bool isKnownLanguage(std::string_view language);

}  // namespace jorkki
