#include "journal/resume_question.h"

#include <string>

namespace jorkki {

bool askToGoOn(Console& console) {
  // The page's own words for the same choice, so that a translation says them once.
  const std::string goOn = "1 = " + std::string(console.tr(N_("Jatka")));
  const std::string anew = "2 = " + std::string(console.tr(N_("Uusi peli")));
  for (;;) {
    console.clearScreen();
    console.setColor(15);
    console.printLine(N_("Edellinen peli jäi kesken."));
    console.printLine("");
    console.printLine(Verbatim{goOn});
    console.printLine(Verbatim{anew});
    const std::string answer = console.inputLine("?");
    if (answer == "1") return true;
    if (answer == "2") return false;
  }
}

}  // namespace jorkki
