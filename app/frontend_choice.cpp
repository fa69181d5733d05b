#include "app/frontend_choice.h"

#include <cstring>

// term.h defines short macros by the hundred: it stays in this file alone.
#include <curses.h>
#include <term.h>

namespace jorkki {

FrontEnd chooseFrontEnd(bool plainAsked, const Surroundings& around) {
  if (plainAsked) return FrontEnd::Plain;
  if (!around.inputIsTerminal || !around.outputIsTerminal) return FrontEnd::NoTerminal;
  return around.terminalPlacesCursor ? FrontEnd::Terminal : FrontEnd::Plain;
}

bool terminalPlacesCursor(const char* term, int fd) {
  if (!term || !*term || std::strcmp(term, "dumb") == 0) return false;
  int status = 0;
  if (setupterm(term, fd, &status) != OK) return status != 1;  // 1: a hard-copy terminal
  const char* move = tigetstr("cup");
  const bool places = move && move != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  return places;
}

}  // namespace jorkki
