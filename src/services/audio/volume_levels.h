#pragma once

#include <cmath>

#include "engine/core/geometry.h"
#include "platform/preferences.h"
#include "services/audio/audio_kinds.h"

// How loud the player wants each group, from 0 to 1.
namespace VolumeLevels {

// A damaged entry that is not a number counts as missing; it would otherwise pass every clamp.
inline float Stored(ACollectionGroup group) {
  const float level = Preferences::GetFloat(EnumName(group), 1);
  return std::isnan(level) ? 1 : Clamp01(level);
}

// Level 0 is very quiet rather than silent.
inline float ToDecibels(float level) { return Lerp(-55.f, 0.f, level); }

}  // namespace VolumeLevels
