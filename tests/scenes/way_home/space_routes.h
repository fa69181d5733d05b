// Scripted steps through the space trip and Finland.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"

namespace jorkki::testing {

/// From the launch with the gun bought: the sweep and the six waits before the destinations.
inline HeadlessDisplay& flyToTheDestinations(GameRun& run) {
  run.game.state.gunAnswer = "1";
  return launchToTheDestinations(run.display);
}

struct AnswerCase {
  const char* typed;
  Scene next;
};

/// Each answer at `scene`, then Shift for its message if it has one, leads to its scene.
inline void expectAnswersLeadTo(Scene scene, std::initializer_list<AnswerCase> cases) {
  for (const AnswerCase& c : cases) {
    GameRun run;
    run.display.answer(c.typed).modifier();
    run.play(scene);
    ASSERT_GE(run.visited.size(), 2u) << "[" << c.typed << "]\n" << run.describe();
    EXPECT_EQ(run.visited[1], c.next) << "[" << c.typed << "]\n" << run.describe();
  }
}

}  // namespace jorkki::testing
