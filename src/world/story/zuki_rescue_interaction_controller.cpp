/*
 * Holds the player in the rescue until the wait activity has run out, then moves the story on and
 * loads the scene that follows. Waking subscribes to the end of scene loading, and the first frame
 * hides the map button and starts a routine that waits for the load and then for the time left.
 * UnlockAndOverride then ends the wait, raises a tier, opens the appear dates, schedules the scene
 * change and brings the map button back.
 */
#include "world/story/zuki_rescue_interaction_controller.h"

#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "game/hud/menu_controller.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/selection/wait_activity.h"

using Quenlow::NarrativeEngine::WaitActivity;

namespace {
constexpr int kHomecomingActivity = 1039;
constexpr int kRescueBoatActivity = 1040;
constexpr int kRescuedTier = 3;
constexpr int kSettlingFrames = 3;
constexpr int kMostLoadingFrames = 100;
constexpr double kPollSeconds = 5;
const PersistentVariable<int> kMumuTier("Tiers", "Tiers_6_Mumu");

// Moves only the start of the range and keeps its end. An id without a record is skipped.
void SetAppearStart(int id, DateTime start) {
  const NActivityData* activity = NActivityDatabase::GetActivityById(id);
  if (!activity) return;
  const NExclusionDependencies& rules = activity->ExclusionDependencies();
  rules.SetAppearDateRange({start, rules.AppearDateRange().EndDate()});
}
}  // namespace

REGISTER_TYPE(ZukiRescueInteractionController);

void ZukiRescueInteractionController::Describe(Type<ZukiRescueInteractionController>& type) {
  using Self = ZukiRescueInteractionController;
  type.Base<NarrativeInteractionController>();
  type.Field("activityIDToOverride", &Self::activityIDToOverride).Names("activity id");
  type.Field("activityIDToSetAppearDate", &Self::activityIDToSetAppearDate).Names("activity id");
  type.Field("hoursFromNowForAppearDate", &Self::hoursFromNowForAppearDate);
  type.Operation("OverrideActivity", &Self::OverrideActivity);
}

void ZukiRescueInteractionController::OnWake() {
  NarrativeInteractionController::OnWake();
  // Subscribed on waking, ahead of the routine that reads the flag, which starts on the first
  // frame.
  NSceneManager::OnSceneLoadEnd().Add(this, [this] { hasSceneBeenLoaded = true; });
}

void ZukiRescueInteractionController::OnFirstFrame() {
  if (const auto hud = MenuController::instance()) hud->HideMapButton();
  Start(CheckUnlockAndOverride());
}

// Waits 3 frames in any case and up to 100 more for the scene, so a load that is never reported
// delays it by 103 frames at most. The time left is then polled every 5 seconds, so the unlock can
// come up to about 5 seconds after the wait is over.
Routine ZukiRescueInteractionController::CheckUnlockAndOverride() {
  for (int frame = 0; frame < kSettlingFrames; ++frame) co_await NextFrame();
  for (int frame = 0; frame < kMostLoadingFrames && !hasSceneBeenLoaded; ++frame) co_await NextFrame();
  while (WaitActivity::LeftWaitTime() != TimeSpan()) co_await Seconds(kPollSeconds);
  UnlockAndOverride();
}

void ZukiRescueInteractionController::UnlockAndOverride() {
  // The flag guards against a second call, which would move the appear dates again and start
  // another reload.
  if (once) return;
  WaitActivity::EndOverwrite();
  kMumuTier.SetValue(kRescuedTier);
  SetRescueBoatNextAppearDate();
  Start(WaitToREload());
  once = true;
  if (const auto hud = MenuController::instance()) hud->ShowMapButton();
}

void ZukiRescueInteractionController::SetRescueBoatNextAppearDate() {
  // Read once, so that the three dates share one base. With 8 hours set, a call at 10:00 opens the
  // configured activity at 18:00 and the two fixed ones at once. Those are written last, so they
  // win if the configured id is one of them.
  const DateTime now = NTimeManager::CurrentTime();
  SetAppearStart(activityIDToSetAppearDate, now.AddHours(hoursFromNowForAppearDate));
  SetAppearStart(kHomecomingActivity, now);
  SetAppearStart(kRescueBoatActivity, now);
}

Routine ZukiRescueInteractionController::WaitToREload() {
  // Gives the current scene one more second. The scene is looked up after the pause, not before,
  // so a change in between is taken into account.
  co_await Seconds(1);
  if (activityIDToOverride.empty()) co_return;

  const int first = activityIDToOverride.front();
  const NSceneController* current = NSceneManager::CurrentScene();
  const NActivityData* record = NActivityDatabase::GetActivityById(first);
  // Nothing to do if the first activity is already on show, as reloading would only play it again.
  // The check for a record must also come before its scene is read below.
  if (!record || (current && current->GetGeneratedActivityControllerById(first))) co_return;

  // The whole list is passed on, but its first entry alone decides between a reload and a change
  // of scene.
  if (record->Scene()->Id() == NSceneManager::CurrentSceneId())
    NSceneManager::ReloadCurrentScene(activityIDToOverride);
  else
    NSceneManager::ChangeToScene(record->Scene()->Id(), activityIDToOverride);
}
