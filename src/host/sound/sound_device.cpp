/*
 * Opens an OpenAL device, either the default output or a loopback one that renders on request, and
 * makes its context current. Both ways share one helper, and both silence standard error while the
 * drivers start.
 */
#include "host/sound/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/instrument.h"
#include "engine/core/log.h"

namespace host {
namespace {

/// Swallows standard error while it lives: the sound drivers write pages there when they find no device.
class QuietDrivers {
 public:
  // Redirecting the descriptor itself also covers C libraries, but it holds for the whole process.
  // If `dup` fails, the redirection is skipped, since there would be no way back.
  QuietDrivers() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietDrivers(const QuietDrivers&) = delete;
  ~QuietDrivers() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  std::unique_ptr<SoundDevice> device;
  {
    const QuietDrivers quiet;
    device = Start(alcOpenDevice(nullptr), nullptr);
  }
  // Logged after the inner scope has ended, so that standard error is back by then.
  if (!device) engine::log::Warning("No sound device: playing in silence.");
  return device;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  const int format[] = {ALC_FORMAT_CHANNELS_SOFT,
                        ALC_STEREO_SOFT,  //
                        ALC_FORMAT_TYPE_SOFT,
                        ALC_FLOAT_SOFT,  //
                        ALC_FREQUENCY,
                        engine::kSampleRate,
                        0};
  const QuietDrivers quiet;
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

// Takes over `device`: it is closed here on failure, and by the destructor otherwise.
std::unique_ptr<SoundDevice> SoundDevice::Start(ALCdevice* device, const int* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);  // The sources work out their own volume.
  return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
  // A context is not destroyed while current, and a device does not close while it still has
  // contexts, so the order matters.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void SoundDevice::Record(std::span<float> samples) {
  // Counts frames, not floats: 960 floats are 480 stereo frames.
  alcRenderSamplesSOFT(device_, samples.data(), static_cast<int>(samples.size() / 2));
}

}  // namespace host
