// Bytes as the page may hand them over for a language pack, read as they are and with their
// hash made right (so that the fuzzer gets past it to the fields behind it). A pack is either
// refused with a reason or read whole; nothing may crash, and a pack read writes back to the
// very bytes it was read from, its texts in order and each found by the catalogue.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "console/language_pack.h"

namespace {

using namespace jorkki;

void check(std::string bytes) {
  std::string error;
  const std::string given = bytes;
  const std::optional<LanguagePack> pack = readLanguagePack(std::move(bytes), error);
  if (!pack) {
    if (error.empty()) __builtin_trap();  // a refusal says why
    return;
  }
  if (writeLanguagePack(pack->version, pack->language, pack->entries, pack->files) != given) {
    __builtin_trap();
  }
  const Catalog catalog = pack->catalog();
  for (std::size_t i = 0; i < pack->entries.size(); ++i) {
    const CatalogEntry& entry = pack->entries[i];
    if (i > 0 && std::tie(pack->entries[i - 1].context, pack->entries[i - 1].original) >=
                     std::tie(entry.context, entry.original)) {
      __builtin_trap();
    }
    if (catalog.translate(entry.context, entry.original) != entry.translation) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  constexpr std::size_t kHashAt = kLanguagePackMagic.size();
  if (bytes.size() >= kHashAt + 4) {
    const std::uint32_t hash = languagePackHash(std::string_view(bytes).substr(kHashAt + 4));
    for (std::size_t i = 0; i < 4; ++i) bytes[kHashAt + i] = static_cast<char>(hash >> (8 * i));
    check(bytes);
  }
  return 0;
}
