// The winning road through the whole game, key by key, for the measuring programs: from the
// main menu over Madeira, Switzerland, China and space to the K-shop and the closing screen.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "frontends/headless/headless_display.h"

namespace jorkki::bench {

/// One thing the player does: a key, or nothing while a timed wait runs out.
struct RoadStep {
  bool timePasses = false;
  Key key;
  bool typesACharacter() const { return !timePasses && key.code == KeyCode::Char; }
};

class Road {
 public:
  Road& answer(std::string_view utf8) {
    for (char c : utf8ToCp437(utf8)) add(Key::character(static_cast<std::uint8_t>(c)));
    return add(Key::of(KeyCode::Enter));
  }
  Road& key(int times = 1) {
    for (int i = 0; i < times; ++i) add(Key::of(KeyCode::ModifierOnly));
    return *this;
  }
  Road& letTimePass(int times) {
    for (int i = 0; i < times; ++i) steps.push_back(RoadStep{true, {}});
    return *this;
  }

  /// Puts step `i` into the display's script.
  void feed(HeadlessDisplay& display, std::size_t i) const {
    if (steps[i].timePasses) {
      display.letTimePass();
    } else {
      display.press(steps[i].key);
    }
  }
  void feedAll(HeadlessDisplay& display) const {
    for (std::size_t i = 0; i < steps.size(); ++i) feed(display, i);
  }

  std::vector<RoadStep> steps;

 private:
  Road& add(Key k) {
    steps.push_back(RoadStep{false, k});
    return *this;
  }
};

/// From the start of the program (after the intro) to the end of the program.
inline Road winningRoad() {
  Road road;
  road.answer("1");                                // the main menu: a new game
  road.answer("2").answer("3").answer("2");        // the hotel, its toilet corridor
  road.answer("2").answer("3").answer("1").key();  // the hand dryer mended
  road.answer("1").answer("4").answer("3").key();  // money from the village bank
  road.answer("3").answer("2").key();              // on with the flight, no coffee
  road.key(2).answer("NEIN").answer("YES").key();  // Switzerland
  road.answer("1");                                // the ticket to China
  road.answer("1").key(2);                         // coffee, the landing
  road.answer("3").key(4).key(5);                  // Tao, the back yard, the shopping
  road.answer("1").key(2);                         // the gun
  road.letTimePass(50).key(6);                     // the launch, space, the UFOs
  road.answer("6").answer("2");                    // Finland, to buy sunscreen
  road.answer("2").key(2);                         // the K-shop, the closing screen
  return road;
}

}  // namespace jorkki::bench
