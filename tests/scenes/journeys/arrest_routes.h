// Scripted ways from the big bank through the cell and the court that several tests share.
#pragma once

#include "../madeira/madeira_routes.h"

namespace jorkki::testing {

/// The police car's siren plays its tones out. Each of the last three tones waits for the one
/// before; keys scripted during those waits would be typed ahead into the siren.
inline HeadlessDisplay& sirenPasses(HeadlessDisplay& d) {
  return d.letTimePass().letTimePass().letTimePass();
}

/// From the main menu through Madeira to the big bank's robbery, caught: the cell question,
/// the siren played out.
inline HeadlessDisplay& mainMenuToCell(HeadlessDisplay& d) {
  d.answer("1");
  beachToToilet(d);
  return sirenPasses(toiletToAirport(d).answer("1").answer("4").answer("1").modifier());
}

/// From the cell question, soon after the arrival, through the night to the steps of the court
/// house: the "NO ÄLÄ..." second runs out, then a key at each of the three screens of the night,
/// then the siren. The keys take no time here, so the arrival's last tone still sounds when the
/// second car comes, and its first tone waits for that one too.
inline HeadlessDisplay& cellToCourthouse(HeadlessDisplay& d) {
  return sirenPasses(d.answer("2").letTimePass().modifier().modifier().modifier().letTimePass());
}

/// From the steps of the court house with John Slimey to the menu after the acquittal.
inline HeadlessDisplay& courthouseToAcquittal(HeadlessDisplay& d) {
  return d.answer("1").modifier().answer("3").modifier().modifier().modifier().modifier();
}

}  // namespace jorkki::testing
