/*
 * Builds a table from kind id to record class by making a sample of each registered activity class
 * and asking it. RunState holds the table, and both lookups read it from there.
 */
#include "narrative/records/n_activity_utility.h"

#include "engine/data/describe.h"
#include "narrative/authoring/narrative_engine_utility.h"
#include "narrative/records/n_activity_data.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

namespace {

std::map<int, NRequiredActivityInfo> FindRequiredInfoInTypes() {
  std::map<int, NRequiredActivityInfo> infos;
  for (const TypeInfo* type : NarrativeEngineUtility::FindSubTypesOf(TypeOf<NActivityData>())) {
    // RequiredSubclassInfo is virtual, so asking takes an object. The sample dies at the end of
    // the pass, so the info must not point into it.
    const std::unique_ptr<Object> sample(type->create());
    const NRequiredActivityInfo info = static_cast<NActivityData&>(*sample).RequiredSubclassInfo();
    // emplace leaves an existing entry alone: of two classes for id 1, the first found stays and
    // the second is logged.
    if (!infos.emplace(info.ActivityType().ID(), info).second)
      Log::Error("{} is a second record class of the kind {}", type->name, info.ActivityType().Name());
  }
  return infos;
}

struct Registry {
  std::map<int, NRequiredActivityInfo> infos = FindRequiredInfoInTypes();
};

}  // namespace

const std::map<int, NRequiredActivityInfo>& NActivityUtility::RequiredInfos() {
  return RunState<Registry>().infos;
}

const NRequiredActivityInfo& NActivityUtility::GetRequiredActivityInfoByType(const NActivityType& type) {
  return RequiredInfos().at(type.ID());
}

std::vector<const TypeInfo*> NActivityUtility::GetSystemTypesFromActivityTypes(
    const std::vector<NActivityType>& types) {
  std::vector<const TypeInfo*> classes;
  classes.reserve(types.size());
  // Entry i belongs to types[i], repeats included. One kind without a class makes the whole call
  // throw.
  for (const NActivityType& type : types)
    classes.push_back(&GetRequiredActivityInfoByType(type).SystemType());
  return classes;
}

}  // namespace Quenlow::NarrativeEngine
