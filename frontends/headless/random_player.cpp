#include "frontends/headless/random_player.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frontends/headless/game_run.h"

namespace jorkki {
namespace {

// The words that questions ask for besides numbers.
constexpr std::array<std::string_view, 8> kWords = {"JA",  "ja",  "NEIN", "nein",
                                                    "YES", "yes", "NO",   "no"};

// The numbers of the choices on the screen: digits followed by " = ", wherever they stand (the
// title screen's menu sits inside its frame).
std::vector<std::string> offeredChoices(const GameRun& run) {
  std::vector<std::string> choices;
  for (int r = 1; r <= run.screen().rows(); ++r) {
    const std::string row = run.row(r);
    for (std::size_t eq = row.find(" ="); eq != std::string::npos; eq = row.find(" =", eq + 1)) {
      std::size_t first = eq;
      while (first > 0 && eq - first < 3 && row[first - 1] >= '0' && row[first - 1] <= '9') --first;
      if (first < eq && (first == 0 || row[first - 1] == ' ' || row[first - 1] < 0)) {
        choices.push_back(row.substr(first, eq - first));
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
  GameRun run;
  for (int i = 0; i < 64; ++i) run.random.push(std::uniform_real_distribution<>(0, 1)(random_));
  const long limit = std::min(waitsLeft, kWaitsPerProgram);
  long waits = 0;
  run.display.respondWith([&](HeadlessDisplay& display, std::optional<Micros> deadline) {
    if (++waits > limit) {
      display.stop();
      return;
    }
    act(run, deadline.has_value());
  });
  pending_.reset();
  counted_ = 0;
  ++report.programs;
  try {
    run.playFromStart();
  } catch (const ScriptMismatch& mismatch) {
    report.faults.push_back(std::string("script mismatch: ") + mismatch.what() + "\n" +
                            run.describe());
  }
  report.waits += std::min(waits, limit);
  countVisits(run);
  for (Scene s : run.visited) report.reached.insert(s);
  if (run.exitStatus) {
    ++report.endings;
    const Scene last = run.current();
    if (*run.exitStatus != 0 || (last != Scene::Farewell && last != Scene::Ending)) {
      report.faults.push_back("the program ended with status " + std::to_string(*run.exitStatus) +
                              " in " + std::string(sceneName(last)) + "\n" + run.describe());
    }
  }
  for (std::string_view stop : {"Illegal function call", "Out of memory"}) {
    if (showsAnywhere(run, stop))
      report.faults.push_back(std::string(stop) + "\n" + run.describe());
  }
}

void RandomPlayer::act(GameRun& run, bool deadline) {
  const int depthMarker = 0;
  const auto here = reinterpret_cast<std::uintptr_t>(&depthMarker);
  stackLow_ = std::min(stackLow_, here);
  stackHigh_ = std::max(stackHigh_, here);

  countVisits(run);
  noteTransition(run);
  if (run.screen().cursorVisible) {
    typeAnswer(run);
  } else {
    endWait(run, deadline);
  }
}

void RandomPlayer::countVisits(const GameRun& run) {
  for (; counted_ < run.visited.size(); ++counted_) ++visits_[run.visited[counted_]];
}

void RandomPlayer::noteTransition(const GameRun& run) {
  if (!pending_) return;
  // The first scene entered after the answer; none means the scene asked again by itself.
  const Scene next =
      run.visited.size() > pendingAt_ + 1 ? run.visited[pendingAt_ + 1] : run.visited.back();
  leadsTo_[pending_->first][pending_->second] = next;
  pending_.reset();
}

void RandomPlayer::typeAnswer(GameRun& run) {
  std::uniform_int_distribution<int> percent(0, 99);
  if (percent(random_) < 8) {
    if (percent(random_) < 25) {
      // Editing keys in the middle of a line, then whatever Enter makes of it.
      static constexpr std::array<KeyCode, 12> kEditing = {
          KeyCode::Escape,   KeyCode::Backspace, KeyCode::Delete, KeyCode::Left,
          KeyCode::Right,    KeyCode::Home,      KeyCode::End,    KeyCode::Insert,
          KeyCode::CtrlLeft, KeyCode::CtrlRight, KeyCode::Tab,    KeyCode::Other};
      run.display.type("12");
      for (int i = 0; i < 3; ++i) run.display.press(kEditing[random_() % kEditing.size()]);
      run.display.enter();
    } else {
      run.display.answer(junk());
    }
    return;
  }
  // Some doors are not labelled: the first digits are always worth a try.
  std::vector<std::string> candidates = offeredChoices(run);
  for (char digit = '1'; digit <= '9'; ++digit) {
    const std::string d(1, digit);
    if (std::find(candidates.begin(), candidates.end(), d) == candidates.end()) {
      candidates.push_back(d);
    }
  }
  for (auto word : kWords) candidates.emplace_back(word);
  candidates.emplace_back("");
  const Scene scene = run.current();
  offered_[scene] = candidates;
  std::string chosen;
  if (percent(random_) < 15) {
    chosen = candidates[random_() % candidates.size()];
  } else {
    chosen = wayToTheFrontier(scene);
  }
  pending_ = std::pair{scene, chosen};
  pendingAt_ = run.visited.size() - 1;
  run.display.answer(chosen);
}

std::string RandomPlayer::wayToTheFrontier(Scene from) {
  // Breadth first over the roads learnt so far, to the nearest scene with an answer never given
  // there; where every answer is known, to the least visited scene. The first answer of that
  // road is the one to give now.
  std::map<Scene, std::string> firstAnswer{{from, ""}};
  std::vector<Scene> queue{from};
  std::optional<Scene> leastVisited;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const Scene at = queue[i];
    const auto& known = leadsTo_[at];
    std::vector<std::string> untried;
    for (const std::string& answer : offered_[at]) {
      if (!known.contains(answer)) untried.push_back(answer);
    }
    if (!untried.empty()) {
      return at == from ? untried[random_() % untried.size()] : firstAnswer[at];
    }
    if (at != from && (!leastVisited || visits_[at] < visits_[*leastVisited])) leastVisited = at;
    for (const auto& [answer, next] : known) {
      if (firstAnswer.contains(next)) continue;
      firstAnswer[next] = at == from ? answer : firstAnswer[at];
      queue.push_back(next);
    }
  }
  if (leastVisited) return firstAnswer[*leastVisited];
  const auto& candidates = offered_[from];
  return candidates[random_() % candidates.size()];
}

void RandomPlayer::endWait(GameRun& run, bool deadline) {
  std::uniform_int_distribution<int> percent(0, 99);
  const int p = percent(random_);
  if (deadline && p < 40) {
    run.display.letTimePass();
  } else if (p < 85) {
    run.display.modifier();
  } else if (p < 93) {
    run.display.enter();  // queued: the next question gets an empty line first
  } else {
    run.display.press(Key::character(static_cast<std::uint8_t>('0' + random_() % 10)));
  }
}

std::string RandomPlayer::junk() {
  static const std::array<std::string, 10> kJunk = {
      "", ",", "\"", "\"1,2\"", "1,", " , ", std::string(255, 'Z'), "99999999999999", "-1", "ÄÖ"};
  return kJunk[random_() % kJunk.size()];
}

}  // namespace jorkki
