// The golden record of the winning road: every wait of a game played headless along the road,
// with its kind as the seam names it (console/display.h: a line typed, a key, a key or the
// time, the time alone), how long it lasts and the screen it shows (each cell's character and
// colours; a graphics screen's pixels as a digest). The record is made once by tools/road_record,
// looked at by a person and kept as tests/scenes/fixtures/winning_road.txt; the test plays the road
// again and compares.
#pragma once

#include <string>
#include <vector>

namespace jorkki {

/// The road recorded: the winning road, with a detour through the hotel's restaurant and its
/// kalakukko order (whose thanks wait a second). In GameRun::playFromStartFollowing's steps.
std::vector<std::string> recordedRoad();

/// The record of a game played from the start along `steps`: a line for each wait (its number,
/// kind and length, and where a line is typed, the cursor), then each row of the screen that
/// changed since the wait before, its text and its colours.
std::string recordRoad(const std::vector<std::string>& steps);

}  // namespace jorkki
