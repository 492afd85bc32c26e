#pragma once

#include "cook/source_value.h"

// Turns one price modifier or a list of them, written as docs/trading.md shows, into the list that the game
// reads. A member that is no short form passes through as a field.
SourceValue ExpandModifiers(const SourceValue& written, Problems& problems);
