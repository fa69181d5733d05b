// Scripted ways through Madeira and a check that several scene tests share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "frontends/headless/game_run.h"

namespace jorkki::testing {

/// From the beach through the hotel and its toilet corridor to the toilet menu.
inline HeadlessDisplay& beachToToilet(HeadlessDisplay& d) {
  return d.answer("2").answer("3").answer("2");
}

/// From the toilet menu past the hand dryer's note to the airport.
inline HeadlessDisplay& toiletToAirport(HeadlessDisplay& d) {
  return d.answer("2").answer("3").answer("1").modifier();
}

/// From the beach to the food list: the hotel's first door, the menu, a key at the board.
inline HeadlessDisplay& beachToFoodMenu(HeadlessDisplay& d) {
  return d.answer("2").answer("1").answer("1").modifier();
}

struct Step {
  std::string_view answer;
  Scene next;
};

/// Each answer, given alone at `scene`, leads next to its scene.
inline void expectLeadsTo(Scene scene, std::initializer_list<Step> steps) {
  for (const Step& step : steps) {
    GameRun run;
    run.display.answer(step.answer);
    run.play(scene);
    ASSERT_GE(run.visited.size(), 2u) << run.describe();
    EXPECT_EQ(run.visited[1], step.next) << "answer \"" << step.answer << "\"\n" << run.describe();
  }
}

}  // namespace jorkki::testing
