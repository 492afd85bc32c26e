/*
 * Holds the declared cheat classes and finds them, and their methods, by GUID. The results point
 * into the vectors of KnownCheats, so those must not be changed after they are built.
 */
#include "cheats/methods/cheat_class.h"

#include "cheats/methods/cheat_definitions.h"
#include "platform/run_state.h"

namespace ReroRarededed::Cheats {

namespace {

// A class missing from this list can be neither shown nor invoked. The order here is also the
// order in which the cheats are listed.
struct KnownCheats {
  std::vector<CheatClass> classes{ReroraredededCheats::Declare(), ZukiholmCheats::Declare(),
                                  Tests::TestCheatsDefinition::Declare()};
};

// Serves classes and methods alike, as both have an `attribute`. The first match wins, and a miss
// sets the optional output to null so that no earlier result lingers there.
template <class Marked, class Attribute>
const Marked* FindByGuid(const std::vector<Marked>& all, std::string_view guid, const Attribute** attribute) {
  for (const Marked& marked : all) {
    if (marked.attribute.GUID() != guid) continue;
    if (attribute) *attribute = &marked.attribute;
    return &marked;
  }
  if (attribute) *attribute = nullptr;
  return nullptr;
}

}  // namespace

const std::vector<CheatClass>& CheatSystemUtility::GetAllCheatClasses() {
  return RunState<KnownCheats>().classes;
}

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid,
                                                     const CheatClassAttribute** attribute) {
  return FindByGuid(GetAllCheatClasses(), guid, attribute);
}

const CheatMethod* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass* cheatClass,
                                                           std::string_view guid,
                                                           const CheatMethodAttribute** attribute) {
  // A null class counts as a miss, so the result of GetClassByGuid can be passed on without a
  // check.
  if (cheatClass) return FindByGuid(cheatClass->methods, guid, attribute);
  if (attribute) *attribute = nullptr;
  return nullptr;
}

}  // namespace ReroRarededed::Cheats
