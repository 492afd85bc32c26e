/*
 * Drives one place's button on the map: its look, its badges and its tap. SetStateWithIndex stores
 * whether the place is open and current, and CallAnimation turns those flags into a trigger, again
 * at each enabling. CheckNotifications compares saved dates with the game clock to light the
 * badges.
 */
#include "game/map/location.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "game/hud/menu_controller.h"
#include "game/map/map_dates.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"

REGISTER_TYPE(Location);

void LocationNotification::Describe(Type<LocationNotification>& type) {
  type.Field("showOnlyOnce", &LocationNotification::showOnlyOnce);
  type.Field("dateToCheck", &LocationNotification::dateToCheck);
  type.Field("notificationIcon", &LocationNotification::notificationIcon);
}

void Location::Describe(Type<Location>& type) {
  type.Field("forceHide", &Location::forceHide).Field("sceneId", &Location::sceneId);
  type.Field("flowcharHintBlockName", &Location::flowcharHintBlockName);
  type.Field("notificationDatesToCheck", &Location::notificationDatesToCheck);
  type.Field("optionalAvailabiltyRequirements", &Location::optionalAvailabiltyRequirements);
  type.Field("notificationIcons", &Location::notificationIcons);
  type.Operation("Tap", &Location::Tap).Check(&Location::Check);
}

void Location::Check(Checker& check) const {
  for (const NActivitySMVariable& requirement : optionalAvailabiltyRequirements) requirement.Check(check);
}

// Indices start at 1 while the records start at 0, so scene 4 is read at position 3. The current
// scene is told by sceneId instead, so both must name the same place.
void Location::SetStateWithIndex(int i) {
  isUnlocked = NActivityDatabase::Scenes().at(i - 1)->Exclusions().IsUnlocked();
  isCurrentScene = NSceneManager::CurrentSceneId() == sceneId;
  CallAnimation();
}

void Location::CallAnimation() {
  buttonEnabled = isUnlocked;
  if (isUnlocked)
    Trigger(isCurrentScene ? "selected" : "idle");
  else
    Trigger("disabled");
}

bool Location::CanBeShown() const {
  return !forceHide && Quenlow::NarrativeEngine::AnyHolds(optionalAvailabiltyRequirements);
}

void Location::CheckNotifications() {
  isCurrentScene = NSceneManager::CurrentSceneId() == sceneId;
  const bool allowed = !isCurrentScene && TutorialManager::Finished(TutorialKeys::FinishTutorial);
  for (const LocationNotification& badge : notificationIcons) {
    const std::optional<DateTime> date = MapDates::Find(badge.dateToCheck);
    // This compares exact times, while MapDates::IsDue drops fractions of a second and may count
    // the same date as due slightly earlier.
    const bool showing = allowed && date && *date <= NTimeManager::CurrentTime();
    badge.notificationIcon->SetActive(showing);
    if (showing && badge.showOnlyOnce) ForgetOnTap(badge.dateToCheck);
  }
}

void Location::ForgetOnTap(const std::string& date) {
  // Each refresh with a lit badge comes here again; the flag keeps the button from collecting a
  // handler each time.
  if (std::exchange(hasSubscribed, true)) return;
  // The farthest date is never reached, so the next CheckNotifications turns the badge off.
  GetNode().Get<Button>()->onClick.Add(
      this, [date] { SaveManager::SetPersistentVariable(MapDates::kCollection, date, DateTime::Max()); });
}

void Location::Tap() {
  if (buttonEnabled) Trigger("press");
  // A locked place is passed on as well, without the press animation.
  MenuController::instance()->ChangeScene(this);
}

void Location::Trigger(std::string_view name) {
  if (auto* animator = GetNode().Get<Animator>()) animator->Trigger(name);
}
