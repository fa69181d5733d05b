// Writes the game's key table (frontends/web/dom_keys.h) as the page's tests' stand-in for the
// game reads it (key_uses.json): for each key the table names, each printable character of
// ASCII and Latin-1, and one character beyond them ("*"), its use under each of the sixteen
// sets of Ctrl, Alt, Shift and Meta ("t" take, "s" share, "-" leave; the set's bits in that
// order, Ctrl the lowest). The stand-in then answers as the game does without a rule of its own.
// Usage: key_uses OUTPUT.json
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/web/dom_keys.h"

namespace {

using namespace jorkki;

std::string usesOf(std::string_view key) {
  std::string uses;
  for (int bits = 0; bits < 16; ++bits) {
    const DomKeyDown down{.key = key,
                          .ctrl = (bits & 1) != 0,
                          .alt = (bits & 2) != 0,
                          .shift = (bits & 4) != 0,
                          .meta = (bits & 8) != 0};
    const KeyUse use = readDomKey(down).use;
    uses += use == KeyUse::Take ? 't' : use == KeyUse::Share ? 's' : '-';
  }
  return uses;
}

std::string utf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: key_uses OUTPUT.json\n", stderr);
    return 2;
  }
  std::vector<std::string> names;
  for (const NamedDomKey& key : namedDomKeys()) names.emplace_back(key.name);
  for (char32_t ch = 0x20; ch < 0x100; ++ch) {
    if (ch < 0x7F || ch >= 0xA0) names.push_back(utf8(ch));
  }
  std::string json = "{\n";
  for (const std::string& name : names)
    json += " " + quoted(name) + ": \"" + usesOf(name) + "\",\n";
  json += " \"*\": \"" + usesOf(utf8(0x20AC)) + "\"\n}\n";  // the euro sign, beyond both
  std::ofstream out(argv[1]);
  out << json;
  return out ? 0 : 1;
}
