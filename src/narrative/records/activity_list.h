#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace Quenlow::NarrativeEngine {

class NActivityData;

// Records last for the whole run, so plain pointers to them are safe.
using ActivityList = std::vector<NActivityData*>;
// The same as an authored field.
using ActivityHandles = std::vector<Handle<NActivityData>>;

// Leaves out those that are missing.
ActivityList RecordsOf(const ActivityHandles& handles);

bool Holds(const ActivityList& list, const NActivityData* activity);

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace Quenlow::NarrativeEngine
