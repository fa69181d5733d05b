// Where the game finds its own programs (PLAY) and the animations, relative to itself, so that
// the build tree and an installed tree under any prefix work alike.
#pragma once

#include <string>
#include <string_view>

namespace jorkki {

/// The directory of the running executable.
std::string programDirectory();

/// The directory of the game itself: the executable's, or, for the window program installed
/// beside PLAY in libexec/jorkki, the installed tree's bin/ (the Debian package's /usr/games).
/// The places below are found from it. `programDir` is the running program's by default.
std::string gameDirectory(const std::string& programDir = programDirectory());

/// The window program (jorkki-window): beside the game (the build tree), else in the game's
/// own program directory of the installed tree. Empty when it is in neither.
std::string windowProgram(const std::string& gameDir = gameDirectory());

/// The directory PLAY is started from: beside the executable (the build tree), else the
/// game's own program directory of the installed tree (libexec/jorkki beside bin/).
std::string playerDirectory(const std::string& gameDir = gameDirectory());

/// The directory the animations are played from: JORKKI_DATA_DIR when it names a directory,
/// else the data directory of the build tree (bin/data) or of the installed tree
/// (share/jorkki beside bin/), found relative to the executable.
std::string animationDirectory(const std::string& gameDir = gameDirectory());

/// The directory a language's animations are played from: the folder named by its code in
/// `common` (en/) where a language other than Finnish has one, else `common` itself.
std::string animationDirectoryFor(std::string_view language,
                                  const std::string& common = animationDirectory());

}  // namespace jorkki
