// The check that most scene tests start with: each answer, given alone, leads to its scene.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "frontends/headless/game_run.h"

namespace jorkki::testing {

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
