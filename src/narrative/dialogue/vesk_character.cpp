/*
 * Registers VeskCharacter as a type, with no fields of its own.
 */
#include "narrative/dialogue/vesk_character.h"

#include "engine/data/describe.h"

REGISTER_TYPE(VeskCharacter);
