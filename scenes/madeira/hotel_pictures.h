// The hotel's pictures: the building seen from the beach, the restaurant's menu board and food
// list headings, and the union meeting behind the first door.
#pragma once

#include "console/console.h"

namespace jorkki {

/// The hotel in rows 18 to 23, columns 50 to 73, on the blue background in force.
void drawHotelFront(Console& c);

/// "MENU" in red block letters on rows 3 to 8; ends with the cursor on row 9.
void drawMenuLetters(Console& c);

/// "FOODS" (columns 1 to 26) and "DRINKS" (columns 35 to 62) in magenta block letters on rows 1
/// to 6; ends with the cursor on row 7.
void drawFoodListHeadings(Console& c);

/// Three union members behind the long table, rows 15 to 23.
void drawUnionMeeting(Console& c);

}  // namespace jorkki
