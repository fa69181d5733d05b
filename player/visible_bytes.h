// Text from a file or a command line, made safe to quote in a message on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace jorkki::anim {

/// `bytes` with every control character (ESC, a zero byte, C1 controls), every byte that is not
/// part of a UTF-8 character, and the backslash itself written as \xNN: the message shows all of
/// it, never stops early, and never sends the terminal a command of the file's.
std::string visibleBytes(std::string_view bytes);

}  // namespace jorkki::anim
