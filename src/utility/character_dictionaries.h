#pragma once

#include <string>

#include "flowchart/character.h"
#include "utility/vesk_serializable_dictionary.h"

// Speakers by a name of the author's choosing: as a map, and as two lists.
using StringCharacterDictionary = OrderedMap<std::string, Handle<Character>>;
using VeskDictionaryStringCharacter = VeskSerializableDictionary<std::string, Handle<Character>>;
