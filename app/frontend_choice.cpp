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

namespace {

enum class Entry { Has, Lacks, HardCopy, Unknown };

/// Whether the terminfo entry of `term` has the string capability `name`. A terminal that
/// curses has set up in the same program stays its current one.
Entry lookUp(const char* term, int fd, const char* name) {
  TERMINAL* const before = cur_term;
  int status = 0;
  Entry found = Entry::Unknown;
  if (setupterm(term, fd, &status) != OK) {
    found = status == 1 ? Entry::HardCopy : Entry::Unknown;
  } else {
    const char* value = tigetstr(name);
    found = value && value != reinterpret_cast<const char*>(-1) ? Entry::Has : Entry::Lacks;
    del_curterm(cur_term);
  }
  set_curterm(before);
  return found;
}

}  // namespace

bool terminalPlacesCursor(const char* term, int fd) {
  if (!term || !*term || std::strcmp(term, "dumb") == 0) return false;
  const Entry move = lookUp(term, fd, "cup");
  return move == Entry::Has || move == Entry::Unknown;
}

}  // namespace jorkki
