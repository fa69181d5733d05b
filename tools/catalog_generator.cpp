// Turns the translations in po/ into what the game and the page look their texts up in, at
// build time: the one reader of the catalogue.
//
//   catalog_generator tables OUTPUT.cpp TEMPLATE.pot [CODE FILE.po]...
//       the tables built into the program, one for each language;
//   catalog_generator pack OUTPUT.bin TEMPLATE.pot CODE FILE.po DATA_DIR VERSION_FILE
//       the browser's language pack (console/language_pack.h): the language's tables and the
//       files of its data folder, for the story's version written in VERSION_FILE;
//   catalog_generator story OUTPUT.txt TEMPLATE.pot [CODE FILE.po]...
//       the game's texts in every language, one a line: what the story's version is a digest
//       of (cmake/story_version.cmake), with no word of the page's among them;
//   catalog_generator page OUTPUT.js TEMPLATE.pot [CODE FILE.po]...
//       the page's words (page_texts.js): the languages the page offers, in the order given
//       after Finnish, and the translation of each message the template takes from web/.
//
// The game's messages are those the template takes from anywhere but web/, the page's those it
// takes from web/ (a message can be both). Every message must be translated in every language:
// a missing, empty or fuzzy translation fails the build, and so does a translation of the
// game's with a character the PC's code page lacks (the console could not show it), each named
// with its message.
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
#include "console/language_pack.h"

namespace {

using Key = std::pair<std::string, std::string>;  // context, Finnish text

struct Message {
  std::string context;
  std::string id;
  std::string translation;
  bool fuzzy = false;
  bool hasContext = false;
  bool onPage = false;  // the template takes it from web/
  bool inGame = false;  // the template takes it from elsewhere (or names no source)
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
  std::vector<std::string> pendingSources;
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
    if (line.starts_with("#:")) {
      std::istringstream sources(line.substr(2));
      for (std::string source; sources >> source;) pendingSources.push_back(source);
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
      for (const std::string& source : pendingSources) {
        (source.starts_with("web/") ? current.onPage : current.inGame) = true;
      }
      if (pendingSources.empty()) current.inGame = true;
      pendingSources.clear();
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

/// The language's name in English, from the header's "Language-Team: Swedish <...>": the help
/// names each language by it. Empty where the header has none.
std::string languageName(const std::string& path) {
  std::ifstream in(path);
  const std::string field = "\"Language-Team: ";
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with(field)) continue;
    std::string name = line.substr(field.size());
    name = name.substr(0, std::min(name.find('<'), name.find('\\')));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
  }
  return {};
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

/// The template's messages: all of them, the game's and the page's.
struct Template {
  std::set<Key> all, game, page;
};

/// The translations of po file `path` for the messages `wanted` of `pot`, sorted; false when
/// one is missing or unfit, each said on standard error. Those the console shows must be in
/// the PC's code page.
bool checkedEntries(const Template& pot, const std::set<Key>& wanted, const std::string& path,
                    std::vector<Entry>& entries, bool forTheConsole = true) {
  std::vector<Message> messages;
  if (!readMessages(path, messages)) return false;
  std::map<Key, Message> byKey;
  for (const Message& m : messages) byKey[{m.context, m.id}] = m;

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
    if (const std::string bad = forTheConsole ? outsideCodePage(m.translation) : ""; !bad.empty()) {
      fail(key, "\"" + bad + "\" in the translation is not in code page 437");
    }
    entries.emplace_back(key, m.translation);
  }
  for (const auto& [key, m] : byKey) {
    if (!pot.all.count(key)) {
      std::cerr << path << ": " << describe(key)
                << ": not in the template (left out; msgmerge marks it obsolete)\n";
    }
  }
  return !failed;
}

/// The files of a language's data folder, sorted by name, as the pack names them
/// ("en/anima1.anm"); `contents` keeps their bytes.
std::vector<jorkki::PackedFile> dataFiles(const std::string& code,
                                          const std::filesystem::path& folder,
                                          std::vector<std::string>& contents) {
  std::vector<std::filesystem::path> paths;
  if (std::filesystem::is_directory(folder)) {
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
      if (item.is_regular_file()) paths.push_back(item.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  contents.clear();
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    contents.push_back(code + "/" + path.filename().string());
  }
  std::vector<jorkki::PackedFile> files;
  for (std::size_t i = 0; i < contents.size(); i += 2)
    files.push_back({contents[i + 1], contents[i]});
  return files;
}

/// The messages of the template `path`; false when it cannot be read.
bool readTemplate(const char* path, Template& pot) {
  std::vector<Message> messages;
  if (!readMessages(path, messages)) return false;
  for (const Message& m : messages) {
    const Key key{m.context, m.id};
    pot.all.insert(key);
    if (m.inGame) pot.game.insert(key);
    if (m.onPage) pot.page.insert(key);
  }
  return true;
}

constexpr const char* kIncomplete =
    "the translations are incomplete: the build needs every message translated\n";

/// pack OUTPUT.bin TEMPLATE.pot CODE FILE.po DATA_DIR VERSION_FILE
int writePack(char** argv) {
  std::string version;
  if (std::ifstream in(argv[5]); !std::getline(in, version) || version.empty()) {
    std::cerr << argv[5] << ": no version in it\n";
    return 1;
  }
  Template pot;
  if (!readTemplate(argv[1], pot)) return 1;
  std::vector<Entry> checked;
  if (!checkedEntries(pot, pot.game, argv[3], checked)) {
    std::cerr << kIncomplete;
    return 1;
  }
  std::vector<jorkki::CatalogEntry> entries;
  for (const auto& [key, translation] : checked) {
    entries.push_back({key.first, key.second, translation});
  }
  std::vector<std::string> contents;
  const std::vector<jorkki::PackedFile> files = dataFiles(argv[2], argv[4], contents);
  std::ofstream file(argv[0], std::ios::binary);
  file << jorkki::writeLanguagePack(version, argv[2], entries, files);
  return file ? 0 : 1;
}

/// tables OUTPUT.cpp TEMPLATE.pot [CODE FILE.po]...
int writeTables(int argc, char** argv) {
  Template pot;
  if (!readTemplate(argv[1], pot)) return 1;

  bool failed = false;
  std::ostringstream tables;
  struct Language {
    std::string code, table, name;
  };
  std::vector<Language> languages;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string code = argv[i];
    std::vector<Entry> checked;
    if (!checkedEntries(pot, pot.game, argv[i + 1], checked)) failed = true;
    std::ostringstream entries;
    for (const auto& [key, translation] : checked) {
      entries << "    {" << literal(key.first) << ", " << literal(key.second) << ", "
              << literal(translation) << "},\n";
    }
    const std::string table = "k" + code + "Entries";
    tables << "constexpr CatalogEntry " << table << "[] = {\n" << entries.str() << "};\n\n";
    std::string name = languageName(argv[i + 1]);
    if (name.empty() || name == "LANGUAGE") name = code;  // msginit's placeholder, unfilled
    languages.push_back({code, table, name});
  }
  if (failed) {
    std::cerr << kIncomplete;
    return 1;
  }

  std::ostringstream out;
  out << "// Generated from po/ by catalog_generator: do not edit.\n"
         "#include \"console/catalog.h\"\n\nnamespace jorkki {\nnamespace {\n\n"
      << tables.str() << "constexpr Catalog kCatalogs[] = {\n";
  for (const auto& [code, table, name] : languages) {
    out << "    {\"" << code << "\", " << table << ", " << literal(name) << "},\n";
  }
  if (languages.empty()) out << "    {\"\", {}, {}},\n";  // an array may not be empty
  out << "};\n\n}  // namespace\n\nstd::span<const Catalog> builtInCatalogs() {\n"
      << "  return std::span<const Catalog>(kCatalogs).first(" << languages.size()
      << ");\n}\n\n}  // namespace jorkki\n";
  std::ofstream file(argv[0]);
  file << out.str();
  return file ? 0 : 1;
}

/// `text` as a JSON string.
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(ch));
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

/// story OUTPUT.txt TEMPLATE.pot [CODE FILE.po]...: each of the game's messages, then each
/// language's translations of them, one a line.
int writeStory(int argc, char** argv) {
  Template pot;
  if (!readTemplate(argv[1], pot)) return 1;
  std::ostringstream out;
  for (const Key& key : pot.game)
    out << "fi " << literal(key.first) << ' ' << literal(key.second) << '\n';
  bool failed = false;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::vector<Entry> checked;
    if (!checkedEntries(pot, pot.game, argv[i + 1], checked)) failed = true;
    for (const auto& [key, translation] : checked) {
      out << argv[i] << ' ' << literal(key.first) << ' ' << literal(key.second) << ' '
          << literal(translation) << '\n';
    }
  }
  if (failed) {
    std::cerr << kIncomplete;
    return 1;
  }
  std::ofstream file(argv[0]);
  file << out.str();
  return file ? 0 : 1;
}

/// page OUTPUT.js TEMPLATE.pot [CODE FILE.po]...
int writePageTexts(int argc, char** argv) {
  Template pot;
  if (!readTemplate(argv[1], pot)) return 1;
  std::string languages = "\"fi\"";
  std::string translations;
  bool failed = false;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::vector<Entry> checked;
    if (!checkedEntries(pot, pot.page, argv[i + 1], checked, false)) failed = true;
    const std::string code = argv[i];
    if (code != "fi") languages += ",\"" + code + "\"";
    translations += (translations.empty() ? "\n " : ",\n ") + jsonString(code) + ": {";
    const char* separator = "\n  ";
    for (const auto& [key, translation] : checked) {
      if (!key.first.empty()) continue;  // the page's messages have no context
      translations += separator + jsonString(key.second) + ": " + jsonString(translation);
      separator = ",\n  ";
    }
    translations += "\n }";
  }
  if (failed) {
    std::cerr << kIncomplete;
    return 1;
  }
  std::ofstream file(argv[0]);
  file << "// Made by catalog_generator from po/: the languages the page offers and its words in "
          "each.\nexport const LANGUAGES = ["
       << languages << "];\nexport const TRANSLATIONS = {" << translations << "\n};\n";
  return file ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  // Each command's own arguments follow its name: OUTPUT first.
  if (command == "tables" && argc >= 4 && argc % 2 == 0) return writeTables(argc - 2, argv + 2);
  if (command == "pack" && argc == 8) return writePack(argv + 2);
  if (command == "story" && argc >= 4 && argc % 2 == 0) return writeStory(argc - 2, argv + 2);
  if (command == "page" && argc >= 4 && argc % 2 == 0) return writePageTexts(argc - 2, argv + 2);
  std::cerr << "usage: catalog_generator tables OUTPUT.cpp TEMPLATE.pot [CODE FILE.po]...\n"
               "       catalog_generator pack OUTPUT.bin TEMPLATE.pot CODE FILE.po DATA_DIR "
               "VERSION_FILE\n"
               "       catalog_generator story OUTPUT.txt TEMPLATE.pot [CODE FILE.po]...\n"
               "       catalog_generator page OUTPUT.js TEMPLATE.pot [CODE FILE.po]...\n";
  return 2;
}
