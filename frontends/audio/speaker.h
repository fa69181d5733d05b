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

namespace jorkki {

class Speaker {
 public:
  /// Opens the output unless muted; never fails, and prints nothing on the terminal.
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// `frequencyHz` for `duration`, after whatever is still sounding.
  void play(int frequencyHz, Micros duration);

  /// Whether anything can be heard (an output was opened).
  bool audible() const;

  /// True when the environment asks for silence.
  static bool mutedByEnvironment();

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace jorkki
