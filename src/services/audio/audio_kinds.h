#pragma once

#include <cstdint>

#include "engine/data/enum_info.h"

namespace Quenlow::AudioManagement {

// Names one playing of a sound or a tune. 0 means that nothing was started.
using SoundId = uint64_t;

enum class ACollectionType { Miaus, SFX };
DESCRIBE_ENUM(ACollectionType, Miaus, SFX);

// A member's name is that of its mixer group, and the preference key of the player's level for it.
enum class ACollectionGroup { SFX, MUSIC };
DESCRIBE_ENUM(ACollectionGroup, SFX, MUSIC);

}  // namespace Quenlow::AudioManagement

using Quenlow::AudioManagement::ACollectionGroup;
using Quenlow::AudioManagement::ACollectionType;
