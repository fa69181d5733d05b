// The checks that most scene tests start with: an answer, a key for each message screen it
// shows, then the scene it leads to; and a message screen then the scene after its key.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"
#include "support/screen_assertions.h"

namespace jorkki::testing {

/// `answer` at `scene`, then `keysAfter` keys, leads next to `next`. (A death runs on into the
/// game-over question by itself.)
inline void expectAnswerLeadsTo(Scene scene, std::string_view answer, int keysAfter, Scene next) {
  GameRun run;
  keys(run.display.answer(answer), keysAfter);
  run.play(scene);
  ASSERT_GE(run.visited.size(), 2u) << "answer \"" << answer << "\"\n" << run.describe();
  EXPECT_EQ(run.visited[1], next) << "answer \"" << answer << "\"\n" << run.describe();
}

struct Step {
  std::string_view answer;
  Scene next;
};

/// Each answer, given alone at `scene`, leads next to its scene.
inline void expectLeadsTo(Scene scene, std::initializer_list<Step> steps) {
  for (const Step& step : steps) expectAnswerLeadsTo(scene, step.answer, 0, step.next);
}

/// Each answer at `scene`, then Shift for its message if it has one, leads to its scene.
inline void expectAnswersLeadTo(Scene scene, std::initializer_list<Step> steps) {
  for (const Step& step : steps) expectAnswerLeadsTo(scene, step.answer, 1, step.next);
}

/// An answer and the message screens it shows, each ended by a key, then the scene it leads to.
struct Outcome {
  std::string_view answer;
  int messages;
  Scene next;
};

inline void expectOutcomes(Scene scene, std::initializer_list<Outcome> outcomes) {
  for (const Outcome& o : outcomes) expectAnswerLeadsTo(scene, o.answer, o.messages, o.next);
}

struct MessageStep {
  std::string_view answer;
  std::string_view message;
  Scene next;
};

/// Each answer shows its one-line message; a key then leads to the next scene.
inline void expectMessageThen(Scene scene, std::initializer_list<MessageStep> steps) {
  for (const MessageStep& step : steps) {
    GameRun shown;
    shown.display.answer(step.answer);
    shown.play(scene);
    EXPECT_TRUE(screenIs(shown, {step.message})) << "answer \"" << step.answer << "\"";

    GameRun after;
    after.display.answer(step.answer).modifier();
    after.play(scene);
    EXPECT_EQ(after.visited, (std::vector{scene, step.next})) << "answer \"" << step.answer << "\"";
  }
}

}  // namespace jorkki::testing
