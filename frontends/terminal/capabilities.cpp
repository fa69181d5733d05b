#include "frontends/terminal/capabilities.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace jorkki {
namespace {

// The column after the probe's glyph and its two repeats, written from column 1.
constexpr int kRepeatProbeEnd = 4;

// A direct colour off the 256-colour cube: a terminal that maps it to a palette entry reports
// that entry instead. reportsTheProbeColor() looks for it.
constexpr std::string_view kProbeColor = "38;2;1;2;3";

constexpr int kSixelDisplayMode = 80;  // DECSDM

}  // namespace

TerminalSettings TerminalSettings::from(const Lookup& getenv) {
  const auto value = [&getenv](const char* name) -> std::string_view {
    const char* v = getenv(name);
    return v ? v : "";
  };
  TerminalSettings s;
  s.depth = colorDepthNamed(value("JORKKI_COLORS"));
  if (value("JORKKI_CHARSET") == "utf8") s.utf8 = true;
  if (value("JORKKI_CHARSET") == "ascii") s.utf8 = false;
  s.ask = value("JORKKI_QUERY") != "0";
  s.kittyKeyboard = value("JORKKI_KITTY_KEYS") != "0";
  s.mute = !value("JORKKI_MUTE").empty() && value("JORKKI_MUTE") != "0";
  if (value("JORKKI_REP") == "1") s.repeat = true;
  if (value("JORKKI_REP") == "0") s.repeat = false;
  const std::string_view pictures = value("JORKKI_GRAPHICS");
  if (pictures == "sixel" || pictures == "kitty" || pictures == "text") {
    s.pictures = std::string(pictures);
  }
  return s;
}

TerminalSettings TerminalSettings::fromEnvironment() {
  return from([](const char* name) { return std::getenv(name); });
}

bool utf8Locale(const TerminalSettings::Lookup& getenv) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = getenv(name);
    if (v == nullptr || *v == 0) continue;
    std::string lower(v);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
  }
  return false;
}

std::string capabilityQuestions(std::string_view term, std::string_view repeatGlyph) {
  std::string q;
  if (!repeatGlyph.empty()) {
    // First, before anything a terminal might print of the other questions.
    q += '\r';
    q += repeatGlyph;
    q += "\x1b[2b\x1b[6n";
  }
  const bool linuxConsole = term == "linux" || term.starts_with("linux-");
  if (!linuxConsole) {
    q += "\x1b[?u";                                     // kitty keyboard flags
    q += "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";  // kitty graphics: a 1x1 probe
    q += "\x1b[16t";                                    // the cell size in pixels
    q += "\x1b[0;";
    q += kProbeColor;
    q += "m\x1bP$qm\x1b\\\x1b[0m";  // a direct colour, read back (DECRQSS) and reset
    q += "\x1b]12;?\x1b\\";         // the cursor's colour
    q += "\x1bP$q q\x1b\\";         // the cursor's style (DECRQSS)
    q += "\x1b[?80$p";              // whether a sixel scrolls the screen (DECRQM of DECSDM)
  }
  q += "\x1b[c";  // the device attributes
  // The erase asks nothing, so it may follow them; it also wipes what a terminal printed of
  // the questions on the row.
  if (!repeatGlyph.empty()) q += "\r\x1b[K";
  return q;
}

bool reportsTheProbeColor(const std::vector<int>& parameters) {
  // Reported with or without the empty colour space of the colon form (ITU T.416).
  const std::vector<int> forms[] = {{38, 2, 1, 2, 3}, {38, 2, -1, 1, 2, 3}};
  for (const std::vector<int>& form : forms) {
    if (std::search(parameters.begin(), parameters.end(), form.begin(), form.end()) !=
        parameters.end()) {
      return true;
    }
  }
  return false;
}

void takeReply(const TerminalReply& reply, TerminalCapabilities& caps) {
  using Kind = TerminalReply::Kind;
  switch (reply.kind) {
    case Kind::DeviceAttributes: {
      const auto& n = reply.numbers;
      // The first number is the terminal's class; the rest are what it offers.
      caps.sixel = n.size() > 1 && std::find(n.begin() + 1, n.end(), 4) != n.end();
      caps.answered = true;
      break;
    }
    case Kind::KittyKeyboard:
      caps.kittyKeyboard = true;
      break;
    case Kind::KittyGraphics:
      caps.kittyGraphics = reply.ok;
      break;
    case Kind::CellSize:
      if (reply.numbers.size() == 2 && reply.numbers[0] > 0 && reply.numbers[1] > 0) {
        caps.cellHeight = reply.numbers[0];
        caps.cellWidth = reply.numbers[1];
      }
      break;
    case Kind::CursorPosition:
      caps.repeatsCharacters = reply.numbers.size() == 2 && reply.numbers[1] == kRepeatProbeEnd;
      break;
    case Kind::SgrReport:  // an invalid report: the terminal cannot be asked
      if (reply.ok) {
        caps.directColor = reportsTheProbeColor(reply.numbers);
        const std::vector<int> palette = {38, 5};
        caps.paletteColor = std::search(reply.numbers.begin(), reply.numbers.end(), palette.begin(),
                                        palette.end()) != reply.numbers.end();
      }
      break;
    case Kind::CursorStyle:
      if (reply.ok && !reply.numbers.empty()) caps.cursorStyle = reply.numbers[0];
      break;
    case Kind::ModeReport:
      if (reply.numbers.size() == 2 && reply.numbers[0] == kSixelDisplayMode &&
          reply.numbers[1] >= 1 && reply.numbers[1] <= 4) {
        caps.sixelDisplayMode = reply.numbers[1];
      }
      break;
    case Kind::CursorColor:
      caps.cursorColor = true;
      break;
  }
}

CellSize cellSizeFromPixels(int widthPixels, int heightPixels, int columns, int rows) {
  if (columns <= 0 || rows <= 0 || widthPixels <= 0 || heightPixels <= 0) return {};
  for (int width = widthPixels / columns; width > 0; --width) {
    const int border = widthPixels - columns * width;  // both sides together
    if (border > heightPixels) break;
    if (border % 2 == 0 && (heightPixels - border) % rows == 0 && heightPixels - border > 0) {
      return {width, (heightPixels - border) / rows};
    }
  }
  const CellSize rounded{widthPixels / columns, heightPixels / rows};
  return rounded.width > 0 && rounded.height > 0 ? rounded : CellSize{};
}

void applySettings(const TerminalSettings& settings, TerminalCapabilities& caps) {
  if (settings.depth) caps.depth = *settings.depth;
  if (settings.utf8) caps.utf8 = *settings.utf8;
  if (!settings.kittyKeyboard) caps.kittyKeyboard = false;
  if (settings.repeat) caps.repeatsCharacters = *settings.repeat;
  if (settings.pictures) {
    caps.sixel = *settings.pictures == "sixel";
    caps.kittyGraphics = *settings.pictures == "kitty";
  }
}

}  // namespace jorkki
