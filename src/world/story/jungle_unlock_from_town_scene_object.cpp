/*
 * Follows five gear items from the moment the object wakes, and reloads the town with the guide's
 * activity when the right one changes. OnItemChanged decides whether the change matters, and
 * GoToGuide makes the trip after short pauses. A saved flag carries the reason for the trip across
 * the scene change, where StopAutomaticDiaries picks it up.
 */
#include "world/story/jungle_unlock_from_town_scene_object.h"

#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "narrative/scenes/n_scene_manager.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "world/story/story_state.h"

namespace {
constexpr int kTown = 2;
constexpr int kGuideActivity = 2159;
constexpr int kOutfitItem = 82;
const PersistentVariable<int> kUnlocked("GhostActivities", "GhostActivities_36_JungleUnlocked");
const PersistentVariable<int> kCanVisit("GhostActivities", "GhostActivities_37_CanVisitJungle");
const PersistentVariable<int> kMissingItem("GhostActivities", "MissingItemIdJungleUnlock");
const PersistentVariable<int> kChangedCount("GhostActivities", "GhostActivities_50_ItemChangedJungleUnlock");
const PersistentVariable<int> kCalledToGuide("GhostActivities", "GhostActivities_56_ChagingSceneFromOutside");
}  // namespace

REGISTER_TYPE(JungleUnlockFromTownSceneObject);

void JungleUnlockFromTownSceneObject::Describe(Type<JungleUnlockFromTownSceneObject>& type) {
  type.Base<NSceneObjectBase>();
}

void JungleUnlockFromTownSceneObject::OnWake() {
  NSceneObjectBase::OnWake();
  jungleUnlocked = kUnlocked.Value();
  // Judged once per wake, and left alone as soon as the jungle is unlocked.
  if (jungleUnlocked == 0) kCanVisit.SetValue(StoryState::IsDark() ? 0 : 1);

  explorerSuit = Follow("Items_82_ExplorersOutfit", kOutfitItem);
  boots = Follow("Items_83_Boots", 83);
  kayak = Follow("Items_84_Kayak2", 84);
  gloves = Follow("Items_85_Gloves", 85);
  spray = Follow("Items_86_BugsSpray", 86);
}

void JungleUnlockFromTownSceneObject::OnDisable() {
  NSceneObjectBase::OnDisable();
  // Follow returns null for an item that has no saved variable, so such entries are skipped.
  for (Variable* item : {explorerSuit, boots, kayak, gloves, spray})
    if (item) item->ChangeVariableEvent.RemoveAllOf(this);
}

bool JungleUnlockFromTownSceneObject::StopAutomaticDiaries() {
  if (kCalledToGuide.Value() != 1 || StoryState::IsDark()) return false;
  // Cleared as it is used, so one trip holds the diaries back once. If it is dark, the flag is
  // kept for a later call.
  kCalledToGuide.SetValue(0);
  return true;
}

JungleUnlockFromTownSceneObject::Variable* JungleUnlockFromTownSceneObject::Follow(std::string_view name,
                                                                                   int itemId) {
  Variable* item = SaveManager::GetPersistentVariableBase("Items", name);
  if (item) item->ChangeVariableEvent.Add(this, [this, item, itemId] { OnItemChanged(*item, itemId); });
  return item;
}

void JungleUnlockFromTownSceneObject::OnItemChanged(const Variable& item, int itemId) {
  // Read at each change, because the awaited item may have been set after this object woke.
  missingItemId = kMissingItem.Value();
  kChangedCount.SetValue(item.GetValue<int>());
  // The outfit always leads to the guide, the others only when awaited. With 84 as the missing
  // item, a change in the kayak starts the trip, while one in the boots only has its count saved.
  if (itemId == kOutfitItem || itemId == missingItemId) Start(GoToGuide());
}

Routine JungleUnlockFromTownSceneObject::GoToGuide() {
  // Read again, since the value from OnWake may be out of date by now.
  jungleUnlocked = kUnlocked.Value();
  if (jungleUnlocked != 0) co_return;

  co_await Seconds(0.8);
  Vesk::PopUp()->CloseAll();
  co_await Seconds(0.5);
  // Must be set before the scene changes, so that the flag is there when the town loads again.
  kCalledToGuide.SetValue(1);
  NSceneManager::ChangeToScene(kTown, std::vector<int>(1, kGuideActivity));
}
