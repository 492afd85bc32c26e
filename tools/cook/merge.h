#pragma once

#include "cook/source_value.h"

// Lays changes over a record or a template: maps merge, keeping the base's order, lists and scalars replace,
// and the value `~remove` drops a member. A removal that finds nothing stays, since it may be meant for an
// outer base.
void Merge(SourceValue& base, SourceValue changes);

// Takes out the removals that are left, reporting them if `problems` is given.
void DropUnusedRemovals(SourceValue& value, Problems* problems);
