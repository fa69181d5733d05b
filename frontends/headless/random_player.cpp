#include "frontends/headless/random_player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "frontends/headless/game_run.h"

namespace jorkki {
namespace {

// The words that questions ask for besides numbers.
constexpr std::array<std::string_view, 8> kWords = {"JA",  "ja",  "NEIN", "nein",
                                                    "YES", "yes", "NO",   "no"};

// The numbers of the choices on the screen: digits followed by " = ", wherever they stand (the
// title screen's menu sits inside its frame). Digits, blanks and "=" are the same in CP437, so the
// cells are read as they are.
std::vector<std::string> offeredChoices(const GameRun& run) {
  const TextScreen& screen = run.screen();
  const auto isDigit = [](std::uint8_t ch) { return ch >= '0' && ch <= '9'; };
  std::vector<std::string> choices;
  for (int r = 1; r <= screen.rows(); ++r) {
    const auto at = [&](int col) { return screen.at(r, col).ch; };
    for (int col = 2; col < TextScreen::kColumns; ++col) {
      if (at(col) != ' ' || at(col + 1) != '=' || !isDigit(at(col - 1))) continue;
      int first = col - 1;
      while (first > 1 && col - first < 3 && isDigit(at(first - 1))) --first;
      if (first == 1 || !isDigit(at(first - 1))) {
        std::string number;
        for (int c = first; c < col; ++c) number += static_cast<char>(at(c));
        choices.push_back(number);
      }
    }
  }
  return choices;
}

bool showsAnywhere(const GameRun& run, std::string_view text) {
  for (int r = 1; r <= run.screen().rows(); ++r) {
    if (run.row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::vector<Scene> RandomPlayReport::unreached() const {
  std::vector<Scene> missing;
  for (int i = 0; i < kSceneCount; ++i) {
    if (!reached.contains(static_cast<Scene>(i))) missing.push_back(static_cast<Scene>(i));
  }
  return missing;
}

RandomPlayReport RandomPlayer::play(long waits) {
  RandomPlayReport report;
  while (report.waits < waits) playOneProgram(report, waits - report.waits);
  report.stackSpan = stackHigh_ > stackLow_ ? stackHigh_ - stackLow_ : 0;
  return report;
}

void RandomPlayer::playOneProgram(RandomPlayReport& report, long waitsLeft) {
  // Half the programs start afresh, the others replay the road to a place first.
  Road start;
  if (!roads_.empty() && random_() % 2 == 0) {
    start = chooseRoad();
  } else {
    for (int i = 0; i < 64; ++i)
      start.randoms.push_back(std::uniform_real_distribution<>(0, 1)(random_));
  }

  GameRun run;
  run.console.setCatalog(catalog_);
  for (double r : start.randoms) run.random.push(r);
  std::vector<Action> done;
  std::size_t seen = 0;  // how much of the trail of scenes has been looked at
  const long limit = std::min(waitsLeft, static_cast<long>(start.actions.size()) + kWaitsAtRandom);
  run.display.respondWith([&](HeadlessDisplay& display, const Wait& wait) {
    noteStack();
    for (; seen < run.visited.size(); ++seen) {
      auto [road, isNew] = roads_.try_emplace(placeOf(run, run.visited[seen]));
      if (isNew) road->second = Road{start.randoms, done, 0};
      // A replay passing through is no visit: the places on the way would never be chosen.
      if (done.size() >= start.actions.size()) ++road->second.visits;
    }
    if (static_cast<long>(done.size()) >= limit) {
      display.stop();
      return;
    }
    const Action action =
        done.size() < start.actions.size() ? start.actions[done.size()] : randomAction(run, wait);
    perform(run, action);
    done.push_back(action);
  });
  ++report.programs;
  try {
    run.playFromStart();
  } catch (const ScriptMismatch& mismatch) {
    report.faults.push_back(std::string("script mismatch: ") + mismatch.what() + "\n" +
                            run.describe());
  }
  report.waits += static_cast<long>(done.size());
  for (Scene s : run.visited) report.reached.insert(s);
  if (run.exitStatus) ++report.endings;
  check(run, report);
}

std::vector<RandomPlayer::Way> RandomPlayer::ways() const {
  std::vector<Way> all;
  for (const auto& [place, road] : roads_) all.push_back(Way{road.randoms, road.actions});
  return all;
}

RandomPlayer::Road& RandomPlayer::chooseRoad() {
  // The place visited least often, among a few drawn at random: the far ends of the roads.
  auto pick = [this] {
    auto it = roads_.begin();
    std::advance(it, static_cast<long>(random_() % roads_.size()));
    return it;
  };
  auto best = pick();
  for (int i = 0; i < 8; ++i) {
    auto other = pick();
    if (other->second.visits < best->second.visits) best = other;
  }
  return best->second;
}

RandomPlayer::Place RandomPlayer::placeOf(const GameRun& run, Scene scene) {
  // Only what opens or closes scenes of its own: a death, and the coffee with the game's maker.
  const GameState& state = run.game.state;
  const unsigned memory =
      (state.gameOverAnswer == "1" ? 1u : 0u) | (state.coffeeExtraAnswer == "11" ? 2u : 0u);
  return Place{scene, memory};
}

RandomPlayer::Action RandomPlayer::randomAction(const GameRun& run, const Wait& wait) {
  std::uniform_int_distribution<int> percent(0, 99);
  const int p = percent(random_);
  if (wait.kind == WaitKind::Line) {
    if (p < 4) {
      // Editing keys in the middle of a line, then whatever Enter makes of it.
      static constexpr std::array<KeyCode, 12> kEditing = {
          KeyCode::Escape,   KeyCode::Backspace, KeyCode::Delete, KeyCode::Left,
          KeyCode::Right,    KeyCode::Home,      KeyCode::End,    KeyCode::Insert,
          KeyCode::CtrlLeft, KeyCode::CtrlRight, KeyCode::Tab,    KeyCode::Other};
      Action action{Action::Kind::Keys, {}, {Key::character('1'), Key::character('2')}};
      for (int i = 0; i < 3; ++i)
        action.keys.push_back(Key::of(kEditing[random_() % kEditing.size()]));
      action.keys.push_back(Key::of(KeyCode::Enter));
      return action;
    }
    if (p < 10) {
      static const std::array<std::string, 10> kJunk = {
          "",   ",", "\"", "\"1,2\"", "1,", " , ", std::string(255, 'Z'), "99999999999999",
          "-1", "ÄÖ"};
      return Action{Action::Kind::Answer, kJunk[random_() % kJunk.size()], {}};
    }
    return Action{Action::Kind::Answer, randomAnswer(run), {}};
  }
  if (wait.deadline && p < 40) return Action{Action::Kind::TimePasses, {}, {}};
  if (p < 85) return Action{Action::Kind::Keys, {}, {Key::of(KeyCode::ModifierOnly)}};
  if (p < 93) return Action{Action::Kind::Keys, {}, {Key::of(KeyCode::Enter)}};  // typed ahead
  return Action{
      Action::Kind::Keys, {}, {Key::character(static_cast<std::uint8_t>('0' + random_() % 10))}};
}

std::string RandomPlayer::randomAnswer(const GameRun& run) {
  // Mostly the choices on the screen; some doors are not labelled, so the first digits too, and
  // now and then a word.
  std::vector<std::string> choices = offeredChoices(run);
  const int p = static_cast<int>(random_() % 100);
  const bool word = choices.empty() ? p < 50 : p < 10;
  if (word) return std::string(kWords[random_() % kWords.size()]);
  if (choices.empty() || p < 30) return std::string(1, static_cast<char>('1' + random_() % 9));
  return choices[random_() % choices.size()];
}

void RandomPlayer::perform(GameRun& run, const Action& action) {
  switch (action.kind) {
    case Action::Kind::Answer:
      run.display.answer(action.text);
      break;
    case Action::Kind::Keys:
      for (Key key : action.keys) run.display.press(key);
      break;
    case Action::Kind::TimePasses:
      run.display.letTimePass();
      break;
  }
}

void RandomPlayer::check(const GameRun& run, RandomPlayReport& report) const {
  if (run.exitStatus) {
    const Scene last = run.current();
    if (*run.exitStatus != 0 || (last != Scene::Farewell && last != Scene::Ending)) {
      report.faults.push_back("the program ended with status " + std::to_string(*run.exitStatus) +
                              " in " + std::string(sceneName(last)) + "\n" + run.describe());
    }
  }
  for (std::string_view stop : {"Illegal function call", "Out of memory"}) {
    if (showsAnywhere(run, stop)) {
      report.faults.push_back(std::string(stop) + "\n" + run.describe());
    }
  }
}

void RandomPlayer::noteStack() {
  const int depthMarker = 0;
  const auto here = reinterpret_cast<std::uintptr_t>(&depthMarker);
  stackLow_ = std::min(stackLow_, here);
  stackHigh_ = std::max(stackHigh_, here);
}

}  // namespace jorkki
