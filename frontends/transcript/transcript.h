// What the game has shown, told as lines of text: whenever the game waits, the lines of the
// screen that a reader has not had yet, in reading order. It keeps what it has told, so a
// screen that only grew tells only what is new, and text that scrolled up is not told again;
// a screen that was cleared or set to another mode is new from top to bottom, whatever it
// held before. It does no input or output of its own: the plain front end writes its lines to
// standard output, the web front end hands them to its page (a live region, the reading panel).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/catalog.h"
#include "console/screen.h"

namespace jorkki {

/// The line told where the screen waits for a key, after what the screen shows.
// TRANSLATORS: the line-by-line game's own words, each a line of its own.
inline constexpr std::string_view kAskForEnter = N_("Paina Enteriä.");

/// What the line-by-line text says for an outside program's command line ("PLAY anima2.anm"),
/// in the language of `catalog` (nullptr: Finnish): the animation named, for there is no
/// screen to play it on, or nothing of the screen is told while it plays.
std::string announcementFor(std::string_view commandLine, const Catalog* catalog = nullptr);

class Transcript {
 public:
  /// Names the pictures in the language of `catalog` (nullptr, as at first: Finnish).
  void setCatalog(const Catalog* catalog) { catalog_ = catalog; }

  struct Told {
    /// As UTF-8, each line ending in a line break; the question being asked comes last.
    std::string text;
    /// The first of them begins a new screen: what was told before is no longer shown.
    bool startsScreen = false;
  };

  /// The lines `screen` adds; a question that ends at the cursor comes last. When `asking`,
  /// the screen waits for its answer: the question comes with no line break after it, so that
  /// the answer follows it.
  Told tell(const Screen& screen, bool asking);

  /// The player ended the line asked for with Enter: what was typed behind the prompt just
  /// told is on the screen from then on as the player saw it typed, and is not told again.
  /// The next tell takes it from the screen it is given, wherever typing it scrolled it to.
  void answered() { answered_ = typingAt_ >= 0; }

 private:
  void startPage(const Screen& screen);
  void followScroll(std::uint64_t scrolls, int lastTextRow);
  void takeAnswer(const TextScreen& text);

  const Catalog* catalog_ = nullptr;
  std::string told_;  // each cell as a reader has had it (CP437, pictures blank), by place
  int mode_ = -1;
  std::uint64_t clears_ = 0;
  std::uint64_t scrolls_ = 0;
  bool pictureTold_ = false;  // the line picture of the mode shown, named once
  bool pageTold_ = false;     // a line of the screen shown has been told
  bool startTold_ = false;    // anything of the screen shown has been told, a picture's name too
  int typingAt_ = -1;         // the place behind the prompt last told, as told_ has it
  bool answered_ = false;     // the answer to that prompt was ended with Enter
};

}  // namespace jorkki
