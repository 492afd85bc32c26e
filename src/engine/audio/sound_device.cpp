#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

struct SoundDevice::Handles {
  bool Start(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    if (device) context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return false;
    alDistanceModel(AL_NONE);  // Distance is already part of the gain that each sound is given.
    return true;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

SoundDevice::SoundDevice() : handles(std::make_unique<Handles>()) {}

SoundDevice::~SoundDevice() {
  if (handles->context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
  }
  if (handles->device) alcCloseDevice(handles->device);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  std::unique_ptr<SoundDevice> speakers(new SoundDevice);
  if (!speakers->handles->Start(alcOpenDevice(nullptr), attributes)) return nullptr;
  return speakers;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               0};
  std::unique_ptr<SoundDevice> loopback(new SoundDevice);
  if (!loopback->handles->Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) return nullptr;
  return loopback;
}

bool SoundDevice::IsConnected() const {
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(handles->device, ALC_CONNECTED, 1, &connected);
  return connected == ALC_TRUE;
}

void SoundDevice::SetPaused(bool paused) {
  if (paused) {
    alcDevicePauseSOFT(handles->device);
  } else {
    alcDeviceResumeSOFT(handles->device);
  }
}

void SoundDevice::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}
