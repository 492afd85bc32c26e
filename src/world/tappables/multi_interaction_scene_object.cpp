/*
 * Runs a group of tappable things from a record kept in the preferences. Init gathers the
 * individuals, loads or creates the record, renews it if its period is over, and hands each
 * individual its state and reward. A tap comes back through OnIndividualTap, which first updates
 * and stores the record and then pays if a reward was earned. The individuals and the entries of
 * the record are matched by index, so both lists must keep the same length and order.
 */
#include "world/tappables/multi_interaction_scene_object.h"

#include "engine/core/node.h"
#include "engine/data/record_json.h"
#include "engine/render/camera.h"
#include "framework/time/n_time_manager.h"
#include "platform/preferences.h"
#include "services/hub/interface_sound.h"
#include "world/tappables/tappables_manager.h"

namespace {

constexpr InteractionIndividual kUntouched{InteractionIndividual::kPresent, false};

}  // namespace

void MultiInteractionSceneObject::Describe(Type<MultiInteractionSceneObject>& type) {
  using Self = MultiInteractionSceneObject;
  type.Base<NarrativeInteractionController>();
  type.Field("individualsParent", &Self::individualsParent)
      .Field("soundClipName", &Self::soundClipName)
      .Field("eachIndividualGivesReward", &Self::eachIndividualGivesReward)
      .Field("resetIndividualsAfterDays", &Self::resetIndividualsAfterDays)
      .Field("resetIndividualsAfterHours", &Self::resetIndividualsAfterHours)
      .Field("resetIndividualsAfterMinutes", &Self::resetIndividualsAfterMinutes)
      .Field("PreferenceKey", &Self::PreferenceKey)
      .Field("hasFlowchartToOverrideActivity", &Self::hasFlowchartToOverrideActivity);
}

void MultiInteractionSceneObject::Init() {
  // A list that is already filled is kept. The order found here fixes the indices in the stored
  // record, so reordering the children while keeping their number would give one individual the
  // state of another.
  if (individualsList.empty() && individualsParent) {
    for (auto* individual : individualsParent->GetAllInChildren<InteractionIndividualBase>())
      if (Accepts(*individual)) individualsList.emplace_back(individual);
  }
  NarrativeInteractionController::Init();
  // Must be set before Configure, which uses it for the count in a new or renewed record.
  maxInteractableItems = static_cast<int>(individualsList.size());
  Configure();
  // Needed when no refresh was due. After a refresh it configures everything a second time, so
  // individuals must bear that.
  TryConfigureIndividuals();
}

void MultiInteractionSceneObject::Configure() {
  // A new record is stamped with the current time, so the check below finds it due only if the
  // period is zero.
  if (!LoadRecord()) {
    currentData = CreateNewSaveData();
    SaveRecord();
  }
  ResetIndividualsLeft();
}

bool MultiInteractionSceneObject::LoadRecord() {
  auto stored = StoredRecord<InteractionSceneObjectData>(GetPrefKey());
  // A record for another number of individuals can't be matched by index, so it is dropped and a
  // new one made.
  if (!stored || stored->individuals.size() != individualsList.size()) return false;
  currentData = std::move(*stored);
  return true;
}

void MultiInteractionSceneObject::SaveRecord() const {
  Preferences::SetString(GetPrefKey(), ToJson(currentData));
}

InteractionSceneObjectData MultiInteractionSceneObject::CreateNewSaveData() const {
  const DateTime now = NTimeManager::CurrentTime();
  // The values follow the order in which the struct declares its members.
  return {maxInteractableItems, now.Ticks(), std::vector(individualsList.size(), kUntouched), now.ToString()};
}

bool MultiInteractionSceneObject::IsRefreshDue() const {
  // For example, 1 day, 6 hours and 30 minutes make 30 hours 30 minutes: refreshed on Monday at
  // 08:00, the group is due from Tuesday at 14:30. With all three at 0 it is due at every check.
  const TimeSpan period(resetIndividualsAfterDays * 24 + resetIndividualsAfterHours,
                        resetIndividualsAfterMinutes, 0);
  return currentData.LastRefresh() + period <= NTimeManager::CurrentTime();
}

void MultiInteractionSceneObject::ResetIndividualsLeft() {
  if (!IsRefreshDue()) return;
  // Must precede Refresh, which stores and shows the states as it finds them.
  std::ranges::fill(currentData.individuals, kUntouched);
  Refresh();
}

void MultiInteractionSceneObject::Refresh() {
  currentData.lastRefreshDate = NTimeManager::CurrentTime().ToString();
  currentData.individualsLeft = maxInteractableItems;
  SaveRecord();
  TryConfigureIndividuals();
}

void MultiInteractionSceneObject::TryConfigureIndividuals() {
  const auto table = TappablesManager::Instance();
  for (int i = 0; i < maxInteractableItems; ++i) {
    // Where only the last individual pays, the reward stays empty here and is drawn on payment.
    const TappableReward reward =
        eachIndividualGivesReward && table ? table->GenerateReward() : TappableReward();
    individualsList[i]->Configure(*this, currentData.individuals[i].state, i, reward);
  }
}

void MultiInteractionSceneObject::CheckFlowchartToOverrideAcitvityAndCallIt(const std::string& blockToCall) {
  if (hasFlowchartToOverrideActivity) CallFlowChart(blockToCall);
}

void MultiInteractionSceneObject::PlayTapSFX() {
  if (!soundClipName.empty()) PlayInterfaceSound(soundClipName);
}

// The count goes down first, because the test reads the new value. In a group of three that pays
// only at the end, the taps leave 2, 1 and 0, and just the third earns. TakePayment is not asked
// unless something was earned.
void MultiInteractionSceneObject::OnIndividualTap(int individualIndex, const TappableReward& reward) {
  SubstracIndividuals(individualIndex);
  const bool earned = eachIndividualGivesReward || currentData.individualsLeft == 0;
  if (earned && TakePayment()) RewardPlayer(individualIndex, reward);
}

// Takes one off without looking at the old state, so it relies on an individual reporting once per
// period. An index out of range throws before anything changes.
void MultiInteractionSceneObject::SubstracIndividuals(int individualIndex) {
  currentData.individuals.at(individualIndex).state = InteractionIndividual::kAbsent;
  --currentData.individualsLeft;
  SaveRecord();
}

void MultiInteractionSceneObject::RewardPlayer(int individualIndex, const TappableReward& reward) {
  const auto table = TappablesManager::Instance();
  // Without a table nothing is paid, and the individual is not marked as rewarded.
  if (!table) return;
  const Camera& camera = *Camera::Main();
  // Goes through screen space to keep the place on screen while moving the origin to depth 1
  // before the camera.
  const Vec2 onScreen = camera.WorldToScreen(individualsList.at(individualIndex)->GetNode().Position());
  table->GiveRewardAndSpawnParticleWithOrigin(camera.ScreenToWorld(onScreen, 1),
                                              eachIndividualGivesReward ? reward : table->GenerateReward());
  // Stored with the next change of the record.
  currentData.individuals[individualIndex].rewardGiven = true;
}
