#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/ordered_map.h"

// Clips by the name that code asks for, authored as {Theme: music/theme}.
using StringAudioClipDictionary = OrderedMap<std::string, SoundClip>;
