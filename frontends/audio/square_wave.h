// The PC speaker as samples: a square wave that plays queued tones back to back. Its phase runs
// on from one tone to the next, so a change of pitch has no click; a run of tones fades in and
// out over a couple of milliseconds instead of starting and stopping on a full-height edge.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace jorkki {

class SquareWave {
 public:
  static constexpr std::int16_t kAmplitude = 6000;  // a speaker, not a siren at full scale

  /// `leadSamples` of silence go before a tone that finds nothing sounding: tones that arrive
  /// a little late for their turn still join the one before them.
  SquareWave(int sampleRate, std::int64_t leadSamples);

  /// `samples` of `frequencyHz` after the tones queued; frequencies the rate cannot carry
  /// (0 or less, or above half the rate) keep their time in silence.
  void queue(int frequencyHz, std::int64_t samples);

  /// The next samples; silence when nothing is queued.
  void render(std::span<std::int16_t> out);

  /// Nothing queued or sounding.
  bool idle() const { return tones_.empty(); }
  int sampleRate() const { return rate_; }

 private:
  struct Tone {
    int frequencyHz;  // 0: silence
    std::int64_t samplesLeft;
  };

  bool soundingAfterThis() const;

  int rate_;
  std::int64_t lead_;
  int rampSamples_;
  std::deque<Tone> tones_;
  double phase_ = 0;  // 0..1 over one period
  int gain_ = 0;      // 0..rampSamples_: the fade
};

}  // namespace jorkki
