// The game kept as it is played, in the terminal, line by line and in the window: the journal
// of its waits goes to the player's folder (os/posix/journal_store.h) entry by entry, and a
// start that finds a game left unfinished asks whether it goes on. What could not be kept, or
// was set aside, is told as a note for the front end to say where it disturbs no screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/catalog.h"
#include "console/display.h"
#include "console/external.h"

namespace jorkki {

struct Keeping {
  bool keep = true;        // false: the game is played as before, nothing kept
  bool startAnew = false;  // --new: a game left unfinished is set aside without asking
  std::string folder;      // where journals are kept (journalFolder); empty: nowhere
};

/// Whether a game is kept: always where a person plays (a terminal, a window); line by line
/// from a pipe or a file (a script) only where `stateDirSetting` (JORKKI_STATE_DIR) names a
/// folder, so that a script's runs never meet each other's games nor the player's.
Keeping keepingFor(bool inputIsTerminal, bool startAnew, const char* stateDirSetting,
                   const char* xdgStateHome, const char* home);

/// The outside programs' runner for the language the game is played in, made again when it
/// changes (a game that goes on is played in its own language, whose animations are its own).
class RunnerPerLanguage final : public CommandRunner {
 public:
  using Make = std::function<std::unique_ptr<CommandRunner>(const std::string& language)>;
  explicit RunnerPerLanguage(Make make) : make_(std::move(make)) {}
  void use(std::string_view language) { runner_ = make_(std::string(language)); }
  LaunchResult run(const std::string& commandLine) override { return runner_->run(commandLine); }

 private:
  Make make_;
  std::unique_ptr<CommandRunner> runner_;
};

/// Plays the whole game on `shown`, outside programs run by `live`, in `language`, kept as
/// `keeping` says; returns the exit status. `useLanguage` is told the language the game is
/// played in (a game going on keeps its own) before it starts, for the outside programs' runner
/// (the display is told by the game itself). What the player
/// is to be told about the keeping is handed to `note` as it happens.
using Note = std::function<void(const std::string&)>;
int playKept(Display& shown, CommandRunner& live, const std::string& language,
             const Keeping& keeping, const std::function<void(const Catalog*)>& useLanguage,
             const Note& note);

}  // namespace jorkki
