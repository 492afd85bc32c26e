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
void AppendWithCompanions(Entries& list, const Entry& entry);
// Appends all the marked entries to the removed ones, also those that were not candidates.
void TakeOut(const Entries& marked, Entries& candidates, Entries& removed);

}  // namespace Quenlow::NarrativeEngine
