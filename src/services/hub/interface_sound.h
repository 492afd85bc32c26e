#pragma once

#include <string>

// Plays a clip of the sound-effect collection once, through the hub. An empty name means silence.
void PlayInterfaceSound(const std::string& name);
