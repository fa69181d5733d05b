// The game: the terminal front end over the core.
#include <unistd.h>

#include <cstdio>

#include "app/paths.h"

int main() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "jorkki: needs a terminal to play in\n");
    return 2;
  }
  std::fprintf(stderr, "jorkki: the terminal front end is not built yet\n");
  return 2;
}
