#include <string>

#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

void drawVan(Console& c) {
  c.setColor(4);
  printAt(c, 1, 24, repeated("█", 14) + " ");
  c.setColor(14);
  // TRANSLATORS: the van's sign: 13 characters from column 24, where the van's left side covers
  // the first, so the sign shows between its sides in columns 25 to 36.
  printAt(c, 2, 24, N_("  INFO-PISTE "));
  c.setColor(4);
  printAt(c, 3, 24, repeated("█", 14));
  printAt(c, 2, 24, "█");
  printAt(c, 2, 37, "█");
  printAt(c, 3, 38, repeated("█", 4));
  printAt(c, 2, 38, repeated("█", 4));
  c.setColor(8);
  printAt(c, 4, 25, repeated("█", 4));
  printAt(c, 4, 35, repeated("█", 4));
  printAt(c, 3, 23, "▄");
  c.setColor(7);
  for (int col : {15, 17, 19, 21}) printAt(c, 3, col, "▄");
  // TRANSLATORS: the van's noise behind it, columns 15 to 22: 8 columns at most.
  printAt(c, 2, 15, N_("PRÖÖNNNN"));
}

/// A thanks line: "- " and the name padded so that the reason's dash stands at column 30.
std::string thanks(const Console& c, std::string_view name, std::string_view reason) {
  return placed(c, {{1, "- "}, {3, name}, {30, "- "}, {32, reason}});
}

/// Beside fluent English, the original's own (COURTHALL of MADEIRA, Hastala vista) would read
/// as the translator's slips: a translated game says once that it is kept on purpose.
void noteTheOriginalsEnglish(Console& c) {
  if (c.language() == kFinnish) return;
  c.setColor(7);
  // TRANSLATORS: shown only in a translated game, above the blinking frame from column 44: 36
  // columns at most. It tells the player that the game's texts in English (COURTHALL of
  // MADEIRA, WHATS YOUR CHOICE?, Hastala vista) are the original's own, kept as they are.
  printAt(c, 4, 44, N_("Pelin kummallinen englanti on alkuperäistä."));
}

}  // namespace

Scene infoScreen(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  drawVan(c);
  noteTheOriginalsEnglish(c);

  c.setColor(13);
  c.locate(8, 1);
  printLines(c, {N_("* Pajupillipaja team:"), N_("- Kalle Kolkkinen.........Koodaus"),
                 N_("- Kalle Kolkkinen.........Suunnittelu"),
                 N_("- Kalle Kolkkinen.........Grafiikka/Animaatiot"),
                 N_("- Kalle Kolkkinen.........Äänet")});

  c.setColor(10);
  c.printLine("");
  c.printLine(N_("* Kiitokset:"));
  // TRANSLATORS: the info page's thanks: each reason starts at column 32 and ends by column 80.
  c.printLine(Verbatim{thanks(c, N_("Pertti Pusikka"), N_("Ilmaisista neuvoista"))});
  c.printLine(Verbatim{thanks(c, N_("Maija Mielikki"), N_("Henkisestä tuesta"))});
  c.printLine(
      thanks(c, N_("Oy Kumisaapas Ab"), N_("Suomalaisen peliteollisuuden urheasta tukemisesta")));
  c.printLine(
      Verbatim{thanks(c, N_("Veikko Välkky"), N_("Pelin levittämisestä Höttölän kylillä"))});
  c.printLine(Verbatim{thanks(c, N_("Sami Sähäkkä"), N_("Pelin levittämisestä koulun pihalla"))});
  c.printLine(Verbatim{thanks(c, N_("Tiina Tuomaala"), N_("Sponsoroinnista (2 mk ja tikkari)"))});
  c.printLine(Verbatim{thanks(c, N_("Sinä"), N_("Pelaaja 24h/vrk (toivottavasti)"))});

  c.setColor(3);
  c.printLine("");
  c.printLine(
      N_("* Erikoiskiitos Hurja-Kolalle: ilman sinua tämä peli ei olisi ikinä valmistunut!"));

  c.setColor(30);
  printAt(c, 6, 44, repeated("█", 36));
  printAt(c, 7, 44, "█" + std::string(34, ' ') + "█");
  printAt(c, 8, 44, repeated("█", 36));
  c.setColor(2);
  // TRANSLATORS: inside the blinking frame, columns 46 to 78: 33 columns at most.
  printAt(c, 7, 46, N_("Levitä peliä kulovalkean tavoin!"));

  waitKey(c);
  return Scene::MainMenu;
}

}  // namespace jorkki
