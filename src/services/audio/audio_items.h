#pragma once

#include <limits>

#include "engine/audio/sound_source.h"
#include "services/audio/audio_kinds.h"

namespace Quenlow::AudioManagement {

// One of the AudioManager's sources, and what it is busy with.
struct AMusicItem {
  // Taken, even if it has fallen silent.
  bool Playing = false;
  Handle<Node> Host;
  Handle<SoundSource> Source;
  // Frees a layer that does not loop.
  RoutineHandle Corutine;
  // A layer's way out, started when another replaces it.
  Routine FadeCorutine;
  SoundId ID = 0;
};

struct AudioPoolItem : AMusicItem {
  // A sound's delayed stop, or a tune's fade.
  RoutineHandle PendingRoutine;
  float Unimportance = std::numeric_limits<float>::max();
  bool FadingOut = false;
};

struct TrackInfo {
  std::string Name;
  MixerGroup Group;
  RoutineHandle TrackFader;
};

}  // namespace Quenlow::AudioManagement
