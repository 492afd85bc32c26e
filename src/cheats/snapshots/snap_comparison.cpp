/*
 * Finds the variables whose values differ between two saves, groups them by collection and writes
 * the groups as JSON. CompareSaves walks the second save and looks each id up in the first;
 * ComparisonJson then writes what it is given, including any change made to the entries in
 * between.
 */
#include "cheats/snapshots/snap_comparison.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/record_json.h"
#include "framework/save/save_manager.h"
#include "framework/save/stored_list.h"

namespace ReroRarededed::Cheats {

using Quenlow::ReroRarededed::StoredList;
using Quenlow::ReroRarededed::UserVariableBase;

// One included variable is enough. A group without variables counts as not included.
bool snapComparison::GroupIncluded() const { return std::ranges::any_of(variables, &varList::included); }

void snapComparison::SetGroupIncluded(bool included) {
  for (varList& variable : variables) variable.included = included;
}

std::vector<snapComparison> CompareSaves(std::string_view firstSave, std::string_view secondSave) {
  const StoredList first = StoredList::Read(firstSave);
  const StoredList second = StoredList::Read(secondSave);
  std::vector<snapComparison> groups;
  for (const UserVariableBase& stored : second.elements) {
    const Guid id = stored.IdVariable();
    const VariableBase* definition = SaveManager::GetPersistentVariableBase(id);
    // Without a definition there is neither a name to show nor a default to compare with.
    if (!definition) continue;
    const auto earlier = std::ranges::find(first.elements, id, &UserVariableBase::IdVariable);
    const std::string& unset = definition->DefaultValue();
    // A variable that is missing from the first save, or stored without a value, counts as holding
    // its default. With a default of "0", missing against "0" is no difference, while missing
    // against "5" gives val1 "0" and val2 "5".
    const std::string val1 = earlier == first.elements.end() ? unset : earlier->value.value_or(unset);
    const std::string val2 = stored.value.value_or(unset);
    if (val1 == val2) continue;

    auto group = std::ranges::find(groups, definition->NameCollection(), &snapComparison::collection);
    // A group is made only when a variable is about to join it, so none is empty. The iterator is
    // taken anew from insert, since growing the vector may invalidate the old one.
    if (group == groups.end()) group = groups.insert(group, {definition->NameCollection()});
    group->variables.push_back({id.ToString(), definition->NameVariable(), val1, val2});
  }
  return groups;
}

std::string ComparisonJson(const std::vector<snapComparison>& groups) {
  Json list = Json::array();
  for (const snapComparison& group : groups) {
    Json variables = Json::array();
    // A variable without an overValue still gets the key, with null as its value.
    for (const varList& variable : group.variables)
      variables.push_back({{"idVar", variable.idVar},
                           {"name", variable.name},
                           {"val1", variable.val1},
                           {"val2", variable.val2},
                           {"overValue", variable.overValue ? Json(*variable.overValue) : Json()},
                           {"included", variable.included}});
    list.push_back({{"collection", group.collection},
                    {"variables", variables},
                    {"GroupIncluded", group.GroupIncluded()}});
  }
  return DumpJson(list);
}

}  // namespace ReroRarededed::Cheats
