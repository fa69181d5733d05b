#include "scenes/scene_kit.h"
#include "shell/shell.h"

namespace jorkki {

// Every death ends here: the death animation once, then the question until it is answered.
Scene gameOver(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.runExternal("PLAY anima2.anm");
  return Scene::GameOverQuestion;
}

Scene gameOverQuestion(Game& game) {
  Console& c = game.console;
  c.clearScreen();
  c.setColor(15);
  printLines(c, {N_("GAME OVER !"), "", N_("1 = PELAA HETI UUDESTAAN"),
                 N_("2 = PELAA UUDESTAAN MYÖHEMMIN")});
  game.state.gameOverAnswer = c.inputLine("?");
  const std::string& answer = game.state.gameOverAnswer;
  if (answer == "1") return Scene::Beach;
  if (answer == "2") return Scene::Farewell;
  return Scene::GameOverQuestion;
}

}  // namespace jorkki
