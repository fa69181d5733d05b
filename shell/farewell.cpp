#include <cmath>
#include <vector>

#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {
namespace {

struct Message {
  int foreground;  // -1: the white set by the farewell stays
  std::vector<std::string_view> lines;
};

// Outcomes 1 to 20 of the draw, shown on a cleared black screen and ending at once.
const Message kMessages[] = {
    {10, {N_("Poliisi ja Postikuski ovat ystäviämme!")}},
    {5, {N_("Olipa jo aikakin lopettaa! Nukkumaanmenoaika oli jo puoli tuntia sitten!")}},
    {25, {N_("Jorkki Rules 4ever!!!")}},
    {3, {N_("Älä jätä muaaa!! Aaarghh!! ")}},
    {6, {N_("Lähdit sitten, ihan kuin tämä peli ei olisi ollut tarpeeksi hyvä... NYYH!")}},
    {4, {N_("Hastala vista, baby.")}},
    {3,
     {N_("Lähetä vikailmoituksia, kommentteja ja parannusehdotuksia!"),
      N_("E-Mail: pajupillipaja@example.com"),
      N_("S-Mail: Kalle Kolkkinen, Pajupillikuja 7 B, 00000 Höttölä")}},
    {1, {N_("Jorkki on kiva.")}},
    {15, {N_("Lue texti-tiedostot!")}},
    {},  // 10: the slogan, line by line
    {},  // 11: the remark in the 640 x 480 mode
    {7, {N_("Se on ohi nyt!")}},
    {-1, {N_("Jos pystyt lukemaan tämän rivin, olet todennäköisesti pelannut pelin läpi.")}},
    {8, {N_("Pajupillipaja '97  team:"), N_("* Kalle Kolkkinen")}},
    {2, {N_("You can send me money.")}},
    {},  // 16: black on a green screen
    // One text of 95 characters: the hyphenated word's rest starts row 2 by the wrap.
    {-1,
     {N_("Hei! Minä olen Kalle ja tein tämän pelin. Toivottavasti nautit siitä ja pe-     "
         "laat uudestaan!")}},
    {25, {N_("Vilkkuuko ?")}},
    {10, {N_("Rapusi saat parhaiten Rapu-Raimolta & Rapu-Riitalta!"), N_("Puh. (000) 000 000")}},
    {15, {N_("Vi ses i morgon, i morgonkväll!")}},
};

[[noreturn]] void showSlogan(Console& c) {
  c.clearScreen();
  for (int row = 1; row <= 23; ++row) {
    c.setColor(4);
    c.printLine(N_("Pajupillipaja  - laatupeliteollisuutta Höttölästä vuodesta 1997"));
    c.sleepFor(60'000);  // the lines come one by one, as the old busy loop paced them
  }
  c.endProgram();
}

// The program ends in the 640 x 480 mode; the front end leaves the terminal as it found it.
[[noreturn]] void showRemarkInGraphicsMode(Console& c) {
  c.setScreenMode(12);
  c.clearScreen();
  c.setColor(7);
  c.printLine(N_("Otanpa kerrankin vähän mallia eräästä toisesta ohjelmasta. -minä juuri nyt"));
  c.waitKeyOrSeconds(3);
  c.clearScreen();
  c.endProgram();
}

}  // namespace

void showFarewell(Console& c, int r) {
  if (r < 1 || r > 20) showCreditsPage(c);
  if (r == 10) showSlogan(c);
  if (r == 11) showRemarkInGraphicsMode(c);
  if (r == 16) {
    c.setColor(0, 2);
    c.clearScreen();
    c.printLine(N_("Kakka haisee."));
    c.endProgram();
  }
  const Message& message = kMessages[r - 1];
  c.clearScreen();
  if (message.foreground >= 0) c.setColor(message.foreground);
  printLines(c, message.lines);
  c.endProgram();
}

Scene farewell(Game& game) {
  Console& c = game.console;
  c.setColor(15, 0);
  c.seedRandomFromClock();
  showFarewell(c, static_cast<int>(std::floor(c.randomUnit() * 22)));
}

}  // namespace jorkki
