#include "frontends/audio/speaker.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "frontends/audio/square_wave.h"
#include "frontends/shared_library.h"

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

/// The few SDL functions the speaker uses, from SDL loaded at the first tone.
struct Speaker::Sdl {
  SharedLibrary library{"libSDL2-2.0.so.0"};
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
  decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;

  bool load() {
    return library.bind(SetHint, "SDL_SetHint") &&
           library.bind(LogSetOutputFunction, "SDL_LogSetOutputFunction") &&
           library.bind(InitSubSystem, "SDL_InitSubSystem") &&
           library.bind(QuitSubSystem, "SDL_QuitSubSystem") &&
           library.bind(OpenAudioDevice, "SDL_OpenAudioDevice") &&
           library.bind(CloseAudioDevice, "SDL_CloseAudioDevice") &&
           library.bind(PauseAudioDevice, "SDL_PauseAudioDevice") &&
           library.bind(LockAudioDevice, "SDL_LockAudioDevice") &&
           library.bind(UnlockAudioDevice, "SDL_UnlockAudioDevice");
  }
};

struct Speaker::Device {
  explicit Device(const Sdl& api) : sdl(api) {}
  const Sdl& sdl;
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
    if (id != 0) sdl.CloseAudioDevice(id);
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
  }
};

bool Speaker::mutedByEnvironment() {
  const char* mute = std::getenv("JORKKI_MUTE");
  return mute != nullptr && *mute != '\0' && std::strcmp(mute, "0") != 0;
}

Speaker::Speaker() : unavailable_(mutedByEnvironment()) {}

bool Speaker::open() {
  if (device_) return true;
  if (unavailable_) return false;
  unavailable_ = true;  // until the output is really open
  const QuietStandardError quiet;
  if (!sdl_) sdl_ = std::make_unique<Sdl>();
  if (!sdl_->load()) return false;
  // The front end handles Ctrl+C and the other signals itself.
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl_->LogSetOutputFunction(discardLog, nullptr);
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  auto device = std::make_unique<Device>(*sdl_);
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &Device::fill;
  want.userdata = device.get();
  // No changes allowed: SDL converts to whatever the device has, and our rate stays ours.
  device->id = sdl_->OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device->id == 0) return false;  // the Device's destructor closes the subsystem again
  sdl_->PauseAudioDevice(device->id, 0);
  device_ = std::move(device);
  unavailable_ = false;
  return true;
}

Speaker::~Speaker() = default;

bool Speaker::audible() const { return device_ != nullptr; }

std::optional<Micros> Speaker::releaseAt() const {
  // Long enough after the last tone that a tune of several tones keeps one device.
  constexpr Micros kLinger = 500'000;
  if (!device_) return std::nullopt;
  return soundingUntil_ + kLinger;
}

void Speaker::release() { device_.reset(); }

void Speaker::play(int frequencyHz, Micros duration) {
  if (duration <= 0) return;
  const Micros now = clock_.now();
  soundingUntil_ = std::max(soundingUntil_, now) + duration;
  if (!open()) return;
  const double exact = static_cast<double>(duration) * kSampleRate / 1e6 + device_->carriedSamples;
  const auto samples = static_cast<std::int64_t>(exact);
  device_->carriedSamples = exact - static_cast<double>(samples);
  sdl_->LockAudioDevice(device_->id);
  device_->wave.queue(frequencyHz, samples);
  sdl_->UnlockAudioDevice(device_->id);
}

}  // namespace jorkki
