/*
 * Forces activity 5015 into the cast of a loading scene once it is due, and then lets nothing but
 * the forced activities load. IsPartyDue decides for both hooks, so the list and its exclusiveness
 * follow the same rule.
 */
#include "world/story/party_checker_scene_object.h"

#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"

namespace {
constexpr int kPartyActivity = 5015;
constexpr int kInvited = 10;
const PersistentVariable<int> kNikoFriendship("Friendship", "Friendship_44_Niko");

bool IsPartyDue() {
  const NActivityData* party = NActivityDatabase::GetActivityById(kPartyActivity);
  // The friendship must be exactly 10: at 9 or 11 nothing is due. A start date equal to the
  // current time already counts, and a missing record means not due.
  return party && kNikoFriendship.Value() == kInvited &&
         party->ExclusionDependencies().AppearDateRange().StartDate() <= NTimeManager::CurrentTime();
}
}  // namespace

REGISTER_TYPE(PartyCheckerSceneObject);

void PartyCheckerSceneObject::Describe(Type<PartyCheckerSceneObject>& type) { type.Base<NSceneObject>(); }

ForcedActivities PartyCheckerSceneObject::OnSceneLoadStart(ForcedActivities overwrittenActivities) {
  // Activities forced by others are kept, and the party is added after them.
  std::vector<int> forced = overwrittenActivities.value_or(std::vector<int>());
  if (IsPartyDue()) forced.push_back(kPartyActivity);
  return forced;
}

bool PartyCheckerSceneObject::OnlyLoadOverwrittenActivities() { return IsPartyDue(); }
