// The courthouse's pictures: the building on its steps and the three lawyers to choose from.
#pragma once

#include "console/console.h"

namespace jorkki {

/// The court house in rows 18 to 23, columns 50 to 73, with its door and sign, on the blue
/// background in force.
void drawCourtHouse(Console& c);

/// The three lawyers along rows 18 to 23, left to right as they are offered: the elephant
/// (columns 43 to 53), Vörtti (55 to 59) and John Slimey (65 to 69).
void drawLawyerFaces(Console& c);

}  // namespace jorkki
