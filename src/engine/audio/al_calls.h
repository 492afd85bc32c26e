#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/shared_library.h"

// The sound library, loaded by the first device on the thread that opens it: linked, it and what it brings
// made every start wait, though the speakers open only with the first sound.
struct AlCalls {
  SharedLibrary library{"libopenal.so.1"};
#define ZUKI_AL_CALL(name) ZUKI_LIBRARY_CALL(name, name)
  ZUKI_AL_CALL(alBufferData);
  ZUKI_AL_CALL(alDeleteBuffers);
  ZUKI_AL_CALL(alDeleteSources);
  ZUKI_AL_CALL(alDistanceModel);
  ZUKI_AL_CALL(alGenBuffers);
  ZUKI_AL_CALL(alGenSources);
  ZUKI_AL_CALL(alGetSourcei);
  ZUKI_AL_CALL(alSource3f);
  ZUKI_AL_CALL(alSourcePlay);
  ZUKI_AL_CALL(alSourceQueueBuffers);
  ZUKI_AL_CALL(alSourceRewind);
  ZUKI_AL_CALL(alSourceUnqueueBuffers);
  ZUKI_AL_CALL(alSourcef);
  ZUKI_AL_CALL(alSourcei);
  ZUKI_AL_CALL(alcCloseDevice);
  ZUKI_AL_CALL(alcCreateContext);
  ZUKI_AL_CALL(alcDestroyContext);
  ZUKI_AL_CALL(alcDevicePauseSOFT);
  ZUKI_AL_CALL(alcDeviceResumeSOFT);
  ZUKI_AL_CALL(alcGetIntegerv);
  ZUKI_AL_CALL(alcLoopbackOpenDeviceSOFT);
  ZUKI_AL_CALL(alcMakeContextCurrent);
  ZUKI_AL_CALL(alcOpenDevice);
  ZUKI_AL_CALL(alcRenderSamplesSOFT);
#undef ZUKI_AL_CALL
};

// Null, with the reason logged once, where the library cannot be had: then there is no device. Any thread may
// be first; the others wait for it.
const AlCalls* Al();
