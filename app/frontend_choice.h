// Which front end the game plays through: the full-screen terminal, or line by line.
#pragma once

namespace jorkki {

enum class FrontEnd {
  Terminal,
  Plain,
  NoTerminal,  // not a terminal, and line-by-line play was not asked for: the game says so
};

struct Surroundings {
  bool inputIsTerminal = true;
  bool outputIsTerminal = true;
  bool terminalPlacesCursor = true;  // TERM names a terminal that can address the cursor
};

FrontEnd chooseFrontEnd(bool plainAsked, const Surroundings& around);

/// False for TERM unset, empty or "dumb", and for a terminal whose terminfo entry has no
/// cursor addressing; true for a terminal terminfo does not know (they are xterm-like).
bool terminalPlacesCursor(const char* term, int fd);

}  // namespace jorkki
