#pragma once

#include "engine/core/geometry.h"
#include "platform/preferences.h"
#include "services/audio/audio_kinds.h"

// How loud the player wants each group, from 0 to 1.
namespace VolumeLevels {

inline float Stored(ACollectionGroup group) { return Preferences::GetFloat(EnumName(group), 1); }

// Level 0 is very quiet rather than silent.
inline float ToDecibels(float level) { return Lerp(-55.f, 0.f, level); }

}  // namespace VolumeLevels
