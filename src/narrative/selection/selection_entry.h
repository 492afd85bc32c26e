#pragma once

#include <memory>

#include "narrative/records/activity_list.h"

namespace Quenlow::NarrativeEngine {

struct SelectionEntry;
// Entries go by identity: two made for one record are not the same.
using Entry = std::shared_ptr<const SelectionEntry>;
using Entries = std::vector<Entry>;

// A candidate in a selection, with entries for the companions that travel with it.
struct SelectionEntry {
  static Entry Alone(NActivityData* data);
  static Entry WithCompanions(NActivityData* data);
  bool HasLinkedData() const { return !linkedData.empty(); }

  NActivityData* data;
  Entries linkedData;
};

ActivityList RecordsOf(const Entries& entries);

}  // namespace Quenlow::NarrativeEngine
