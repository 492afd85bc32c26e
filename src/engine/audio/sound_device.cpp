/*
 * Opens an OpenAL device with one context, for the speakers or for a loopback, and closes both in
 * the destructor. The open functions return null unless the library, the device and the context
 * are all there, so the other methods use them without checking.
 */
#include "engine/audio/sound_device.h"

#include "engine/audio/al_calls.h"

struct SoundDevice::Handles {
  // Stores each handle as soon as it exists, so that when a later step fails the destructor still
  // releases the earlier ones.
  bool Start(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    if (device) context = Al()->alcCreateContext(device, attributes);
    if (!context || !Al()->alcMakeContextCurrent(context)) return false;
    Al()->alDistanceModel(AL_NONE);  // Distance is already part of the gain that each sound is given.
    return true;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

SoundDevice::SoundDevice() : handles(std::make_unique<Handles>()) {}

SoundDevice::~SoundDevice() {
  if (handles->context) {
    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it still has one.
    Al()->alcMakeContextCurrent(nullptr);
    Al()->alcDestroyContext(handles->context);
  }
  if (handles->device) Al()->alcCloseDevice(handles->device);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  if (!Al()) return nullptr;
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  // The constructor is private, which rules out make_unique here.
  std::unique_ptr<SoundDevice> speakers(new SoundDevice);
  if (!speakers->handles->Start(Al()->alcOpenDevice(nullptr), attributes)) return nullptr;
  return speakers;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  if (!Al()) return nullptr;
  // Pairs of a name and a value, closed by a 0. Render counts on the stereo floats asked for here.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               0};
  std::unique_ptr<SoundDevice> loopback(new SoundDevice);
  if (!loopback->handles->Start(Al()->alcLoopbackOpenDeviceSOFT(nullptr), attributes)) return nullptr;
  return loopback;
}

bool SoundDevice::IsConnected() const {
  // Starts as true, so a query that fills in nothing counts as connected.
  ALCint connected = ALC_TRUE;
  Al()->alcGetIntegerv(handles->device, ALC_CONNECTED, 1, &connected);
  return connected == ALC_TRUE;
}

void SoundDevice::SetPaused(bool paused) {
  if (paused) {
    Al()->alcDevicePauseSOFT(handles->device);
  } else {
    Al()->alcDeviceResumeSOFT(handles->device);
  }
}

void SoundDevice::Render(std::span<float> samples) {
  // OpenAL counts frames of two samples: a span of 2048 floats is 1024 frames.
  Al()->alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}
