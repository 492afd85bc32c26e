#pragma once

#include <filesystem>

class Sources;

// Expects every name that the game's code spells out: a saved variable, a sound, a text, a popup, an
// activity, an item, a diary entry, a block. A misspelt one fails only in play, and quietly, so the check
// reports it at the code's line.
void ExpectCodeNames(const std::filesystem::path& code, Sources& sources);
