#include "frontends/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "frontends/audio/square_wave.h"

namespace jorkki {
namespace {

constexpr int kSampleRate = 48000;
constexpr int kBufferSamples = 512;  // about 11 ms a callback
// A run of tones starts this late, so the next tone, which the console starts the moment the
// previous one ends by its clock, reaches the device before the previous one has run out.
constexpr std::int64_t kLeadSamples = kSampleRate / 20;

/// While it lives, whatever the audio libraries print on standard error (ALSA and PulseAudio
/// complain loudly when there is no device) goes nowhere instead of over the game's screen.
class QuietStandardError {
 public:
  QuietStandardError() {
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

void discardLog(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

struct Speaker::Device {
  SDL_AudioDeviceID id = 0;
  SquareWave wave{kSampleRate, kLeadSamples};
  double carriedSamples = 0;  // the fractions of samples that durations leave over

  static void fill(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<Device*>(self);
    device->wave.render(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
  }

  ~Device() {
    const QuietStandardError quiet;
    if (id != 0) SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

bool Speaker::mutedByEnvironment() {
  const char* mute = std::getenv("JORKKI_MUTE");
  return mute != nullptr && *mute != '\0' && std::strcmp(mute, "0") != 0;
}

Speaker::Speaker() {
  if (mutedByEnvironment()) return;
  const QuietStandardError quiet;
  // The front end handles Ctrl+C and the other signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_LogSetOutputFunction(discardLog, nullptr);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  auto device = std::make_unique<Device>();
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &Device::fill;
  want.userdata = device.get();
  // No changes allowed: SDL converts to whatever the device has, and our rate stays ours.
  device->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device->id == 0) return;  // the Device's destructor closes the subsystem again
  SDL_PauseAudioDevice(device->id, 0);
  device_ = std::move(device);
}

Speaker::~Speaker() = default;

bool Speaker::audible() const { return device_ != nullptr; }

void Speaker::play(int frequencyHz, Micros duration) {
  if (!device_ || duration <= 0) return;
  const double exact = static_cast<double>(duration) * kSampleRate / 1e6 + device_->carriedSamples;
  const auto samples = static_cast<std::int64_t>(exact);
  device_->carriedSamples = exact - static_cast<double>(samples);
  SDL_LockAudioDevice(device_->id);
  device_->wave.queue(frequencyHz, samples);
  SDL_UnlockAudioDevice(device_->id);
}

}  // namespace jorkki
