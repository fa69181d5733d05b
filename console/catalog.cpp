#include "console/catalog.h"

#include <algorithm>
#include <tuple>

namespace jorkki {

std::string_view Catalog::translate(std::string_view context, std::string_view original) const {
  const auto key = std::tie(context, original);
  // Stops at the first entry not below the key, which may be another text or the end, hence the
  // check that follows.
  const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                      [](const CatalogEntry& entry, const auto& wanted) {
                                        return std::tie(entry.context, entry.original) < wanted;
                                      });
  if (found == entries.end() || found->context != context || found->original != original) {
    return original;
  }
  return found->translation;
}

std::string withPiece(std::string_view pattern, std::string_view piece) {
  std::string out(pattern);
  // Only the first "%s" is filled; a pattern without one is returned as it is.
  if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, piece);
  return out;
}

const Catalog* findCatalog(std::string_view language) {
  for (const Catalog& catalog : builtInCatalogs()) {
    if (catalog.language == language) return &catalog;
  }
  return nullptr;
}

bool isKnownLanguage(std::string_view language) {
  return language == kFinnish || findCatalog(language) != nullptr;
}

}  // namespace jorkki
