// Pictures that more than one Madeira scene draws: the toilet, the heap on the bowl's outcome
// screens, the banknote and the graffiti on the toilet wall.
#pragma once

#include "console/console.h"

namespace jorkki {

/// The toilet from the side, rows 10 to 20, in the colours in force (white on blue).
void drawToilet(Console& c);

/// The heap in brown on rows 15 to 20 with the word rising from it on both sides (rows 13 to 17).
void drawHeap(Console& c);

/// The banknote in rows 17 to 22, columns 50 to 73.
void drawBanknote(Console& c);

/// The return visit to the wall prints the two stink lines with a blank before their "!!!".
enum class GraffitiLook { FirstVisit, ReturnVisit };

/// The eight graffiti, each at its own place, in the colours in force.
void drawGraffiti(Console& c, GraffitiLook look);

}  // namespace jorkki
