#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

namespace host {

/// An open OpenAL device with its context made current. There is one at a time.
class SoundDevice {
 public:
  /// The system's default output; null, after one line in the log, when there is none.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  /// A device whose stereo mix is fetched with `Record` instead of being played.
  static std::unique_ptr<SoundDevice> OpenLoopback();

  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice();

  /// Mixes the next interleaved stereo samples of a loopback device.
  void Record(std::span<float> samples);

 private:
  SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  static std::unique_ptr<SoundDevice> Start(ALCdevice* device, const int* attributes);

  ALCdevice* device_;
  ALCcontext* context_;
};

}  // namespace host
