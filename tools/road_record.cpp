// Writes the golden record of the winning road (frontends/headless/road_record.h), to be looked
// at and kept as tests/scenes/fixtures/winning_road.txt when the road's screens change on
// purpose. Usage: road_record OUTPUT
#include "frontends/headless/road_record.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: road_record OUTPUT\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << jorkki::recordRoad(jorkki::recordedRoad());
  return out ? 0 : 1;
}
