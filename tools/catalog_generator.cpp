// Turns the translations in po/ into the tables the game looks its texts up in, at build time.
//
//   catalog_generator OUTPUT.cpp TEMPLATE.pot CODE FILE.po [CODE FILE.po ...]
//
// Every message of the template must be translated in every language: a missing, empty or
// fuzzy translation fails the build, and so does a translation with a character the PC's code
// page lacks (the console could not show it), each named with its message. A translation that
// is itself the Finnish text of another message would be looked up again when printed, so it
// fails too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "frontends/web/language_pack.h"

namespace {

using Key = std::pair<std::string, std::string>;  // context, Finnish text

struct Message {
  std::string context;
  std::string id;
  std::string translation;
  bool fuzzy = false;
  bool hasContext = false;
};

/// The text of a quoted po string, its C escapes resolved.
bool unquote(const std::string& quoted, std::string& out) {
  const auto first = quoted.find('"');
  const auto last = quoted.rfind('"');
  if (first == std::string::npos || last == first) return false;
  for (std::size_t i = first + 1; i < last; ++i) {
    char ch = quoted[i];
    if (ch == '\\' && i + 1 < last) {
      ch = quoted[++i];
      switch (ch) {
        case 'n':
          ch = '\n';
          break;
        case 't':
          ch = '\t';
          break;
        case 'r':
          ch = '\r';
          break;
        case 'a':
          ch = '\a';
          break;
        default:
          break;  // \" and \\ are the character itself
      }
    }
    out += ch;
  }
  return true;
}

/// The messages of a po or pot file, the header and obsolete ones left out.
bool readMessages(const std::string& path, std::vector<Message>& messages) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  Message current;
  std::string* field = nullptr;
  bool pendingFuzzy = false;
  bool seen = false;
  const auto finish = [&] {
    if (seen && !current.id.empty()) messages.push_back(current);
    current = Message{};
    field = nullptr;
    seen = false;
  };
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.starts_with("#~")) continue;
    if (line.starts_with("#,")) {
      if (line.find("fuzzy") != std::string::npos) pendingFuzzy = true;
      continue;
    }
    if (line.empty() || line.starts_with("#")) continue;
    if (line.starts_with("msgctxt ")) {
      finish();
      current.hasContext = true;
      field = &current.context;
    } else if (line.starts_with("msgid_plural") || line.starts_with("msgstr[")) {
      std::cerr << path << ":" << number << ": plural forms are not used by the game\n";
      return false;
    } else if (line.starts_with("msgid ")) {
      if (!current.hasContext || seen) finish();
      field = &current.id;
      seen = true;
      current.fuzzy = pendingFuzzy;
      pendingFuzzy = false;
    } else if (line.starts_with("msgstr ")) {
      field = &current.translation;
    } else if (!line.starts_with("\"") || !field) {
      std::cerr << path << ":" << number << ": not a po line: " << line << "\n";
      return false;
    }
    if (!unquote(line, *field)) {
      std::cerr << path << ":" << number << ": a string without its quotes\n";
      return false;
    }
  }
  finish();
  return true;
}

std::string describe(const Key& key) {
  return (key.first.empty() ? "" : "msgctxt \"" + key.first + "\" ") + "msgid \"" + key.second +
         "\"";
}

/// The first character of `text` the PC's code page lacks, as text; empty when there is none.
std::string outsideCodePage(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t used = 0;
    const auto ch = jorkki::decodeUtf8(rest, used);
    if (!ch || *ch == 0xFFFD || !jorkki::unicodeToCp437(*ch) || *ch < 0x20) {
      return std::string(rest.substr(0, std::max<std::size_t>(used, 1)));
    }
    rest.remove_prefix(used);
  }
  return {};
}

std::string literal(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  // "??" followed by some characters was a trigraph once; keep the compilers quiet about it.
  std::string safe;
  for (std::size_t i = 0; i < out.size(); ++i) {
    safe += out[i];
    if (out[i] == '?' && i + 1 < out.size() && out[i + 1] == '?') safe += "\"\"";
  }
  return safe + "\"";
}

using Entry = std::pair<Key, std::string>;  // context and Finnish text, translation

/// The translations of po file `path` for every message of the template, sorted; false when one
/// is missing or unfit, each said on standard error.
bool checkedEntries(const std::set<Key>& wanted, const std::string& path,
                    std::vector<Entry>& entries) {
  std::vector<Message> messages;
  if (!readMessages(path, messages)) return false;
  std::map<Key, Message> byKey;
  for (const Message& m : messages) byKey[{m.context, m.id}] = m;

  std::set<std::string> finnishTexts;
  for (const Key& key : wanted) {
    if (key.first.empty()) finnishTexts.insert(key.second);
  }
  bool failed = false;
  const auto fail = [&](const Key& key, const std::string& why) {
    std::cerr << path << ": " << describe(key) << ": " << why << "\n";
    failed = true;
  };
  for (const Key& key : wanted) {  // a set: sorted by context, then by the Finnish text
    const auto found = byKey.find(key);
    if (found == byKey.end()) {
      fail(key, "no translation");
      continue;
    }
    const Message& m = found->second;
    if (m.fuzzy) fail(key, "the translation is fuzzy");
    if (m.translation.empty()) fail(key, "the translation is empty");
    if (const std::string bad = outsideCodePage(m.translation); !bad.empty()) {
      fail(key, "\"" + bad + "\" in the translation is not in code page 437");
    }
    if (m.translation != key.second && finnishTexts.count(m.translation) &&
        byKey.count({"", m.translation}) &&
        byKey.at({"", m.translation}).translation != m.translation) {
      fail(key, "the translation is the Finnish text of another message");
    }
    entries.emplace_back(key, m.translation);
  }
  for (const auto& [key, m] : byKey) {
    if (!wanted.count(key)) {
      std::cerr << path << ": " << describe(key)
                << ": not in the template (left out; msgmerge marks it obsolete)\n";
    }
  }
  return !failed;
}

void appendNumber(std::string& out, std::uint32_t number) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((number >> (8 * i)) & 0xFF);
}

void appendText(std::string& out, const std::string& text) {
  appendNumber(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

/// The browser's language pack: the entries and the files of the language's data folder.
std::string languagePack(const std::string& version, const std::string& code,
                         const std::vector<Entry>& entries,
                         const std::filesystem::path& dataFolder) {
  std::string body;
  appendText(body, version);
  appendText(body, code);
  appendNumber(body, static_cast<std::uint32_t>(entries.size()));
  for (const auto& [key, translation] : entries) {
    appendText(body, key.first);
    appendText(body, key.second);
    appendText(body, translation);
  }
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(dataFolder)) {
    for (const auto& item : std::filesystem::directory_iterator(dataFolder)) {
      if (item.is_regular_file()) files.push_back(item.path());
    }
  }
  std::sort(files.begin(), files.end());
  appendNumber(body, static_cast<std::uint32_t>(files.size()));
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    appendText(body, code + "/" + file.filename().string());
    appendText(body, bytes);
  }
  std::string out(jorkki::kLanguagePackMagic);
  appendNumber(out, jorkki::languagePackHash(body));
  return out + body;
}

int writePack(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: catalog_generator --pack OUTPUT.bin TEMPLATE.pot CODE FILE.po DATA_DIR "
                 "VERSION_FILE\n";
    return 2;
  }
  std::string version;
  if (std::ifstream in(argv[7]); !std::getline(in, version) || version.empty()) {
    std::cerr << argv[7] << ": no version in it\n";
    return 1;
  }
  std::vector<Message> templateMessages;
  if (!readMessages(argv[3], templateMessages)) return 1;
  std::set<Key> wanted;
  for (const Message& m : templateMessages) wanted.insert({m.context, m.id});
  std::vector<Entry> entries;
  if (!checkedEntries(wanted, argv[5], entries)) {
    std::cerr << "the translations are incomplete: the build needs every message translated\n";
    return 1;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << languagePack(version, argv[4], entries, argv[6]);
  return file ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--pack") return writePack(argc, argv);
  if (argc < 3 || argc % 2 == 0) {
    std::cerr << "usage: catalog_generator OUTPUT.cpp TEMPLATE.pot [CODE FILE.po]...\n"
                 "       catalog_generator --pack OUTPUT.bin TEMPLATE.pot CODE FILE.po DATA_DIR\n";
    return 2;
  }
  std::vector<Message> templateMessages;
  if (!readMessages(argv[2], templateMessages)) return 1;
  std::set<Key> wanted;
  for (const Message& m : templateMessages) wanted.insert({m.context, m.id});

  bool failed = false;
  std::ostringstream tables;
  std::vector<std::pair<std::string, std::string>> languages;  // code, table name
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string code = argv[i];
    std::vector<Entry> checked;
    if (!checkedEntries(wanted, argv[i + 1], checked)) failed = true;
    std::ostringstream entries;
    for (const auto& [key, translation] : checked) {
      entries << "    {" << literal(key.first) << ", " << literal(key.second) << ", "
              << literal(translation) << "},\n";
    }
    const std::string table = "k" + code + "Entries";
    tables << "constexpr CatalogEntry " << table << "[] = {\n" << entries.str() << "};\n\n";
    languages.emplace_back(code, table);
  }
  if (failed) {
    std::cerr << "the translations are incomplete: the build needs every message translated\n";
    return 1;
  }

  std::ostringstream out;
  out << "// Generated from po/ by catalog_generator: do not edit.\n"
         "#include \"console/catalog.h\"\n\nnamespace jorkki {\nnamespace {\n\n"
      << tables.str() << "constexpr Catalog kCatalogs[] = {\n";
  for (const auto& [code, table] : languages) {
    out << "    {\"" << code << "\", " << table << "},\n";
  }
  if (languages.empty()) out << "    {\"\", {}},\n";  // an array may not be empty
  out << "};\n\n}  // namespace\n\nstd::span<const Catalog> builtInCatalogs() {\n"
      << "  return std::span<const Catalog>(kCatalogs).first(" << languages.size()
      << ");\n}\n\n}  // namespace jorkki\n";
  std::ofstream file(argv[1]);
  file << out.str();
  return file ? 0 : 1;
}
