// The winning road through the whole game, in pieces: from the main menu over Madeira,
// Switzerland, China and space to the K-shop and the closing screen. The tests write the pieces
// straight into a display's script and build the other winning roads from them; the measuring
// programs write them into a Road, a list of steps they feed one at a time. A piece takes either:
// anything with answer, modifier and letTimePass that returns itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "frontends/headless/headless_display.h"

namespace jorkki {

/// One thing the player does: a key, or nothing while a timed wait runs out.
struct RoadStep {
  bool timePasses = false;
  Key key;
  bool typesACharacter() const { return !timePasses && key.code == KeyCode::Char; }
};

/// The steps of a road, kept to be fed to a display one at a time.
class Road {
 public:
  /// The same keys as HeadlessDisplay::answer: each character (CP437), then Enter.
  Road& answer(std::string_view utf8) {
    for (char c : utf8ToCp437(utf8)) add(Key::character(static_cast<std::uint8_t>(c)));
    return add(Key::of(KeyCode::Enter));
  }
  Road& modifier() { return add(Key::of(KeyCode::ModifierOnly)); }
  Road& letTimePass() {
    steps.push_back(RoadStep{true, {}});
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

/// Shift (or Ctrl or Alt) alone `count` times: keys that end message screens without landing in
/// the next question's line.
template <typename Script>
Script& keys(Script& s, int count) {
  for (int i = 0; i < count; ++i) s.modifier();
  return s;
}

/// `count` timed waits run out, one after another, with no key.
template <typename Script>
Script& letTimePass(Script& s, int count) {
  for (int i = 0; i < count; ++i) s.letTimePass();
  return s;
}

/// From the beach through the hotel and its toilet corridor to the toilet menu.
template <typename Script>
Script& beachToToilet(Script& s) {
  return s.answer("2").answer("3").answer("2");
}

/// From the toilet menu past the hand dryer's note to the airport.
template <typename Script>
Script& toiletToAirport(Script& s) {
  return s.answer("2").answer("3").answer("1").modifier();
}

/// The launch's sweep: each of its tones but the first waits for the one before it to end.
template <typename Script>
Script& letTheSweepRunOut(Script& s) {
  return letTimePass(s, 50);
}

/// From the main menu to the seat on the flight to Switzerland: the hotel's toilet, the hand
/// dryer's note, the airport, the village bank.
template <typename Script>
Script& mainMenuToTheFlight(Script& s) {
  beachToToilet(s.answer("1"));
  return toiletToAirport(s).answer("1").answer("4").answer("3").modifier();
}

/// On with the flight, no coffee, a quiet flight to Switzerland.
template <typename Script>
Script& quietFlight(Script& s) {
  return s.answer("3").answer("2").modifier();
}

/// In Switzerland to the ticket, in English: the street, the man's first words, "NEIN", "YES",
/// the chat; then the ticket to China.
template <typename Script>
Script& switzerlandToChina(Script& s) {
  return s.modifier().modifier().answer("NEIN").answer("YES").modifier().answer("1");
}

/// From the second flight to the launch, buying the gun: the coffee and the landing, Tao's
/// story and his back yard, the five provisions, the gun and the two screens after it.
template <typename Script>
Script& secondFlightToTheLaunch(Script& s) {
  s.answer("1").modifier().modifier();
  keys(s.answer("3"), 4);
  keys(s, 5);
  return s.answer("1").modifier().modifier();
}

/// From the launch to the destinations: the sweep runs out, then a key at each of the six
/// screens of the cruise, the UFO and the victory.
template <typename Script>
Script& launchToTheDestinations(Script& s) {
  return keys(letTheSweepRunOut(s), 6);
}

/// The whole winning road, from the main menu (after the intro) to the end of the program.
template <typename Script>
Script& winningRoad(Script& s) {
  mainMenuToTheFlight(s);
  quietFlight(s);
  switzerlandToChina(s);
  secondFlightToTheLaunch(s);
  launchToTheDestinations(s).answer("6");                  // Finland
  return s.answer("2").answer("2").modifier().modifier();  // the K-shop, the closing screen
}

inline Road winningRoad() {
  Road road;
  winningRoad(road);
  return road;
}

}  // namespace jorkki
