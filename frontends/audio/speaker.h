// The PC speaker through SDL's audio: tones handed over by the console (Display::sound) play as
// a square wave on the default output. Without an output device, or when muted, the speaker
// stays silent; the game's timing never depends on it, since the console times every tone on
// its own clock.
//
// Muting: set JORKKI_MUTE to anything but "" or "0".
// SDL's audio driver can be chosen as usual with SDL_AUDIODRIVER (the disk driver writes the
// samples to SDL_DISKAUDIOFILE, which the tests read).
#pragma once

#include <cstdint>
#include <memory>

#include "console/clock.h"
#include "frontends/audio/tone_output.h"

namespace jorkki {

/// The output is opened at the first tone (most screens never sound one) and closed again a
/// moment after the last tone has ended.
class Speaker final : public ToneOutput {
 public:
  /// Never fails, and prints nothing on the terminal.
  Speaker();
  ~Speaker() override;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void play(int frequencyHz, Micros duration) override;
  std::optional<Micros> releaseAt() const override;
  void release() override;

  /// Whether anything can be heard now (an output is open).
  bool audible() const;

  /// True when the environment asks for silence.
  static bool mutedByEnvironment();

 private:
  struct Sdl;
  struct Device;
  bool open();

  std::unique_ptr<Sdl> sdl_;  // before the device, which closes through it
  std::unique_ptr<Device> device_;
  bool unavailable_ = false;  // muted, or no output to be had: stay silent, try no more
  MonotonicClock clock_;
  Micros soundingUntil_ = 0;
};

}  // namespace jorkki
