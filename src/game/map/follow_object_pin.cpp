/*
 * Checks twice a second whether one activity lies out of view, and shows a pin on its side. Each
 * finished load finds the activity again and measures the view, and the checks use both until the
 * next load. A diary reveal only sets a flag for the next check.
 */
#include "game/map/follow_object_pin.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "game/hud/pin_group.h"
#include "game/manager/zukis_game_manager.h"
#include "game/map/map_dates.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

namespace {
// In half widths of the view.
constexpr float kOutOfSight = 1.9f;
}  // namespace

REGISTER_TYPE(FollowObjectPin);

void FollowObjectPin::Describe(Type<FollowObjectPin>& type) {
  type.Field("pinGroup", &FollowObjectPin::pinGroup).Field("activityID", &FollowObjectPin::activityID);
  type.Field("dateString", &FollowObjectPin::dateString);
  type.Operation("ShowPin", &FollowObjectPin::ShowPin);
  type.Operation("DragCameraToTarget", &FollowObjectPin::DragCameraToTarget);
}

void FollowObjectPin::OnWake() {
  NSceneManager::OnSceneLoadEnd().Add(this, &FollowObjectPin::FindActivity);
  ZukisGameManager::OnMomentShows().Add(this, &FollowObjectPin::MomentWillShow);
  // A scene that loaded before the pin woke raises no further event, so it is looked up here.
  if (NSceneManager::CurrentScene()) FindActivity();
}

void FollowObjectPin::FindActivity() {
  ShowPin(false);
  activityObj = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(activityID);
  // Size times aspect is half the view's width: 5 and 0.5 give 2.5, so the target must be over
  // 4.75 units away.
  if (const Camera* camera = Camera::Main())
    maxDistance = camera->orthographicSize * camera->Aspect() * kOutOfSight;
}

// The date is asked afresh each time, since a harvest moves it and the clock may jump.
Routine FollowObjectPin::Watch() {
  co_await Seconds(1);
  while (true) {
    if (!activityObj || !ZukiTutorialController::Finished()) {
      co_await Seconds(1.5);
      continue;
    }
    if (dateString.empty() || MapDates::IsDue(dateString))
      PointIfOutOfSight();
    else
      ShowPin(false);
    co_await Seconds(0.5);
  }
}

void FollowObjectPin::PointIfOutOfSight() {
  const float offset = activityObj->GetNode().Position().x - Camera::Main()->GetNode().Position().x;
  const bool show = canbeShown && std::abs(offset) > maxDistance;
  ShowPin(show);
  if (!show) return;
  Vec3 position = GetNode().LocalPosition();
  // Only the sign changes: an x of 300 becomes -300 for a target to the left.
  position.x = std::copysign(position.x, offset);
  GetNode().SetLocalPosition(position);
}

void FollowObjectPin::ShowPin(bool show) {
  // isShowing starts empty, which equals neither value, so the first call always reaches the group
  // and repeats do not.
  if (std::exchange(isShowing, show) != show) ShowPinGroup(*pinGroup, show);
}

void FollowObjectPin::DragCameraToTarget() {
  if (!activityObj) return;
  Vesk::CameraDrag()->FocusSmoothly(*activityObj);
  ShowPin(false);
}
