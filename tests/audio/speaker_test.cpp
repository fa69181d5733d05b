#include "frontends/audio/speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "console/clock.h"
#include "frontends/audio/square_wave.h"

namespace jorkki {
namespace {

constexpr int kRate = 48000;

/// Where the sound runs: from the first to the last sample that is not silent.
struct SoundRun {
  std::size_t first = 0;
  std::size_t end = 0;  // one past the last
};

SoundRun soundingRun(const std::vector<std::int16_t>& samples) {
  SoundRun run;
  while (run.first < samples.size() && samples[run.first] == 0) ++run.first;
  run.end = samples.size();
  while (run.end > run.first && samples[run.end - 1] == 0) --run.end;
  return run;
}

int signChanges(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((samples[i - 1] > 0) != (samples[i] > 0)) ++changes;
  }
  return changes;
}

std::vector<std::int16_t> renderAll(SquareWave& wave, std::size_t count) {
  std::vector<std::int16_t> samples(count);
  // In pieces of a device's buffer, as the audio callback asks for them.
  for (std::size_t at = 0; at < count; at += 512) {
    wave.render(std::span(samples).subspan(at, std::min<std::size_t>(512, count - at)));
  }
  return samples;
}

enum class Start { Exactly, NoSooner };

/// The police car's siren tones and the rocket's sweep, as the samples show them. A real-time
/// device may write a buffer of silence before the first tone reaches it, so through SDL the
/// sound can only be held to start no sooner than the lead.
void expectTones(const std::vector<std::int16_t>& samples, std::size_t first,
                 const std::vector<int>& hz, std::int64_t samplesEach,
                 Start start = Start::Exactly) {
  const SoundRun run = soundingRun(samples);
  if (start == Start::Exactly) {
    EXPECT_NEAR(static_cast<double>(run.first), static_cast<double>(first), 2);
  } else {
    EXPECT_GE(run.first + 2, first);
  }
  EXPECT_NEAR(static_cast<double>(run.end - run.first),
              static_cast<double>(samplesEach * static_cast<std::int64_t>(hz.size())), 2);
  for (std::size_t i = run.first; i < run.end; ++i) {
    ASSERT_NE(samples[i], 0) << "a gap at sample " << i;
  }
  for (std::size_t t = 0; t < hz.size(); ++t) {
    const std::size_t from = run.first + t * static_cast<std::size_t>(samplesEach);
    const double seconds = static_cast<double>(samplesEach) / kRate;
    const double measured =
        signChanges(samples, from, from + static_cast<std::size_t>(samplesEach)) / 2.0 / seconds;
    EXPECT_NEAR(measured, hz[t], hz[t] * 0.03 + 1 / seconds) << "tone " << t;
  }
}

TEST(SquareWave, PlaysQueuedTonesBackToBackAtTheirFrequencies) {
  SquareWave wave(kRate, 0);
  const std::int64_t each = kRate * 35 / 18;  // about a police tone
  for (int hz : {100, 101, 102, 103}) wave.queue(hz, each);
  const auto samples = renderAll(wave, static_cast<std::size_t>(4 * each + 1000));
  expectTones(samples, 0, {100, 101, 102, 103}, each);
  EXPECT_TRUE(wave.idle());
}

TEST(SquareWave, TheRisingSweepHasNoGapsAndLastsItsTime) {
  SquareWave wave(kRate, 480);
  const std::int64_t each = ticksToMicros(1.1) * kRate / 1'000'000;
  std::vector<int> sweep;
  for (int hz = 100; hz <= 150; ++hz) {
    wave.queue(hz, each);
    sweep.push_back(hz);
  }
  const auto samples = renderAll(wave, static_cast<std::size_t>(52 * each + 480));
  expectTones(samples, 480, sweep, each);
  EXPECT_NEAR(51.0 * static_cast<double>(each) / kRate, 3.08, 0.01);
}

TEST(SquareWave, ChangingPitchKeepsThePhaseAndFadesOnlyAtTheEnds) {
  SquareWave wave(kRate, 0);
  wave.queue(440, 4800);
  const auto first = renderAll(wave, 4000);  // part of the tone, then the next one arrives
  wave.queue(660, 4800);
  const auto rest = renderAll(wave, 6000);
  std::vector<std::int16_t> all(first);
  all.insert(all.end(), rest.begin(), rest.end());
  // Full height everywhere but the fade in and the fade out.
  for (std::size_t i = 200; i < 9400; ++i) {
    ASSERT_EQ(std::abs(all[i]), SquareWave::kAmplitude) << i;
  }
  EXPECT_LT(std::abs(all[0]), SquareWave::kAmplitude / 10);
  EXPECT_LT(std::abs(all[9599]), SquareWave::kAmplitude / 10);
  EXPECT_EQ(all[9600], 0);
}

TEST(SquareWave, ToneThatFindsNothingSoundingWaitsForTheLead) {
  SquareWave wave(kRate, 2400);
  wave.queue(200, 100);
  wave.queue(0, 100);      // silence that keeps its time
  wave.queue(kRate, 100);  // a pitch the rate cannot carry: silent too
  wave.queue(300, 0);      // nothing
  const auto samples = renderAll(wave, 3000);
  const SoundRun run = soundingRun(samples);
  EXPECT_EQ(run.first, 2400u);
  EXPECT_LE(run.end, 2500u);
  EXPECT_TRUE(wave.idle());
}

/// The setting ctest gives this test's process (see CMakeLists.txt), or nothing when the
/// program runs by hand without it.
std::optional<std::string> setting(const char* name, const char* wanted = nullptr) {
  const char* value = std::getenv(name);
  if (value == nullptr || (wanted != nullptr && std::string_view(value) != wanted)) return {};
  return value;
}

std::vector<std::int16_t> readSamples(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

TEST(Speaker, PlaysThroughSdlsDiskDriver) {
  const auto output = setting("SDL_DISKAUDIOFILE");
  if (!setting("SDL_AUDIODRIVER", "disk") || !output) GTEST_SKIP() << "ctest sets the driver";
  const std::filesystem::path file = *output;
  std::filesystem::remove(file);
  {
    Speaker speaker;
    EXPECT_FALSE(speaker.audible());  // the output opens with the first tone
    EXPECT_EQ(speaker.releaseAt(), std::nullopt);
    speaker.play(440, 150'000);
    ASSERT_TRUE(speaker.audible());
    speaker.play(330, 150'000);
    ASSERT_TRUE(speaker.releaseAt());
    // The disk driver writes in real time; wait for the lead and both tones to be written,
    // however long a busy machine takes (ctest's time limit ends a wait that never ends).
    const auto enough = static_cast<std::uintmax_t>(kRate * 2 * 0.8);
    for (;;) {
      std::error_code error;
      if (std::filesystem::file_size(file, error) > enough) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  const auto samples = readSamples(file);
  ASSERT_GT(samples.size(), static_cast<std::size_t>(kRate * 0.45));
  expectTones(samples, kRate / 20, {440, 330}, kRate * 15 / 100, Start::NoSooner);
}

TEST(Speaker, LetsTheOutputGoAfterTheLastToneAndOpensItAgain) {
  if (!setting("SDL_AUDIODRIVER", "dummy")) GTEST_SKIP() << "ctest sets the driver";
  Speaker speaker;
  speaker.play(100, 50'000);
  ASSERT_TRUE(speaker.audible());
  const auto first = speaker.releaseAt();
  ASSERT_TRUE(first);
  speaker.play(101, 50'000);  // a tone queued behind it puts the release later
  EXPECT_GE(*speaker.releaseAt(), *first + 50'000);
  speaker.release();
  EXPECT_FALSE(speaker.audible());
  EXPECT_EQ(speaker.releaseAt(), std::nullopt);
  speaker.play(102, 50'000);
  EXPECT_TRUE(speaker.audible());
}

TEST(Speaker, MutedItOpensNothing) {
  if (!setting("JORKKI_MUTE", "1")) GTEST_SKIP() << "ctest mutes it";
  EXPECT_TRUE(Speaker::mutedByEnvironment());
  Speaker speaker;
  EXPECT_FALSE(speaker.audible());
  speaker.play(440, 1'000'000);  // and plays nothing, without complaint
  EXPECT_FALSE(speaker.audible());
  EXPECT_EQ(speaker.releaseAt(), std::nullopt);
}

}  // namespace
}  // namespace jorkki
