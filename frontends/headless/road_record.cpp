#include "frontends/headless/road_record.h"

#include <cstdint>
#include <cstdio>

#include "frontends/headless/game_run.h"
#include "frontends/headless/winning_road.h"

namespace jorkki {
namespace {

/// A road written as steps: "." a key, "~" a timed wait let run out, else an answer.
struct Steps {
  Steps& answer(std::string_view text) {
    list.emplace_back(text);
    return *this;
  }
  Steps& modifier() { return answer("."); }
  Steps& letTimePass() { return answer("~"); }
  std::vector<std::string> list;
};

/// A row's colours, each run of one attribute as "1f*80".
std::string colourRuns(const std::string& colours) {
  std::string out;
  for (std::size_t at = 0; at < colours.size();) {
    std::size_t end = at + 2;
    while (end < colours.size() && colours.compare(end, 2, colours, at, 2) == 0) end += 2;
    if (!out.empty()) out += ' ';
    out += colours.substr(at, 2) + "*" + std::to_string((end - at) / 2);
    at = end;
  }
  return out;
}

std::string pixelDigest(const Framebuffer& pixels) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) hash = (hash ^ pixels.at(x, y)) * 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    out.push_back(text.substr(start, end - start));
  }
  return out;
}

}  // namespace

std::vector<std::string> recordedRoad() {
  Steps s;
  s.answer("1").answer("2");                                         // the beach, the hotel
  s.answer("1").answer("3").answer("12").letTimePass().answer("4");  // the kalakukko order
  s.answer("3").answer("2");                                         // the toilet
  toiletToAirport(s).answer("1").answer("4").answer("3").modifier();
  quietFlight(s);
  switzerlandToChina(s);
  secondFlightToTheLaunch(s);
  keys(s, 6).answer("6");  // the sweep passes by itself; the cruise, the UFO, Finland
  s.answer("2").answer("2").modifier().modifier();  // the K-shop, the closing screen
  return s.list;
}

std::string recordRoad(const std::vector<std::string>& steps) {
  GameRun run;
  std::string record;
  std::vector<std::string> rows, colours;
  int mode = 0;
  std::string pixels;
  int waits = 0;
  run.playFromStartFollowing(steps, [&](const Wait& wait) {
    const Screen& screen = run.display.lastScreen();
    const TextScreen& text = screen.text;
    std::string length;
    if (wait.deadline) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, ", %.6f s",
                    static_cast<double>(*wait.deadline - run.display.clock().now()) / 1e6);
      length = seconds;
    }
    record += "wait " + std::to_string(++waits) + ": " + std::string(nameOf(wait.kind)) + length;
    if (text.cursorVisible) {
      record +=
          ", cursor " + std::to_string(text.cursor.row) + "," + std::to_string(text.cursor.col);
    }
    record += '\n';
    if (screen.mode != mode) {
      mode = screen.mode;
      record += "  mode " + std::to_string(mode) + "\n";
    }
    const std::string nowPixels = screen.pixels.empty() ? "" : pixelDigest(screen.pixels);
    if (nowPixels != pixels) {
      pixels = nowPixels;
      record += "  pixels " + (pixels.empty() ? std::string("none") : pixels) + "\n";
    }
    const std::vector<std::string> nowRows = lines(dumpText(text));
    const std::vector<std::string> nowColours = lines(dumpColors(text));
    for (std::size_t r = 0; r < nowRows.size(); ++r) {
      const bool textChanged = r >= rows.size() || rows[r] != nowRows[r];
      const bool coloursChanged = r >= colours.size() || colours[r] != nowColours[r];
      if (!textChanged && !coloursChanged) continue;
      const std::string number = (r < 9 ? "0" : "") + std::to_string(r + 1);
      record += "  " + number + " |" + nowRows[r] + "|\n";
      record += "  " + number + " " + colourRuns(nowColours[r]) + "\n";
    }
    rows = nowRows;
    colours = nowColours;
  });
  record += run.exitStatus ? "end " + std::to_string(*run.exitStatus) + "\n" : "no end\n";
  return record;
}

}  // namespace jorkki
