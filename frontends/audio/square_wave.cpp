/*
 * Turns a queue of tones into samples: queue() appends, and render() uses up the front tone and
 * drops it at its last sample. Both change the same deque without a lock, so callers on different
 * threads must take turns.
 */
#include "frontends/audio/square_wave.h"

#include <algorithm>

namespace jorkki {

SquareWave::SquareWave(int sampleRate, std::int64_t leadSamples)
    : rate_(sampleRate), lead_(leadSamples), rampSamples_(std::max(1, sampleRate / 500)) {}

void SquareWave::queue(int frequencyHz, std::int64_t samples) {
  if (samples <= 0) return;
  if (tones_.empty() && lead_ > 0) tones_.push_back(Tone{0, lead_});
  const bool carried = frequencyHz > 0 && frequencyHz < rate_ / 2;
  tones_.push_back(Tone{carried ? frequencyHz : 0, samples});
}

bool SquareWave::soundingAfterThis() const {
  // Only the next tone matters: the fade-out starts within the last ramp of this one.
  return tones_.size() > 1 && tones_[1].frequencyHz > 0;
}

void SquareWave::render(std::span<std::int16_t> out) {
  for (auto& sample : out) {
    int frequency = 0;
    bool fadeOut = true;
    if (!tones_.empty()) {
      Tone& tone = tones_.front();
      frequency = tone.frequencyHz;
      fadeOut = frequency == 0 || (tone.samplesLeft <= rampSamples_ && !soundingAfterThis());
      // The pop ends the life of `tone`, so its frequency and the fade are settled beforehand.
      if (--tone.samplesLeft == 0) tones_.pop_front();
    }
    if (frequency > 0) {
      phase_ += static_cast<double>(frequency) / rate_;
      phase_ -= static_cast<int>(phase_);
    }
    // At 48000 Hz the ramp is 96 samples, so full height takes 2 ms.
    gain_ = fadeOut ? std::max(0, gain_ - 1) : std::min(rampSamples_, gain_ + 1);
    const int level = phase_ < 0.5 ? kAmplitude : -kAmplitude;
    sample = static_cast<std::int16_t>(level * gain_ / rampSamples_);
  }
}

}  // namespace jorkki
