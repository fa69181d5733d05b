// The head of the talkative man in the Swiss street. Tao in China has the same head with a
// yellow face.
#pragma once

#include "console/console.h"

namespace jorkki {

inline constexpr int kTalkativeManFace = 6;  // brown
inline constexpr int kTaoFace = 14;          // yellow

/// The head in rows 10 to 21, columns 50 to 69: red hair, the face in `faceColor` on blue, the
/// open mouth with its teeth and tongue. Leaves the cursor at row 21, column 1, and 15 on 0 in
/// force.
void drawTalkativeFace(Console& c, int faceColor);

}  // namespace jorkki
