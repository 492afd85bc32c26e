/*
 * Handles the people at work on the beach and the sign that leads there. Workers lock camera
 * dragging once the scene has loaded, if the saved clean-up state calls for it, and release it
 * when disabled. The sign writes part of that state on a tap, and later uses it to choose who is
 * present when the player travels.
 */
#include "world/story/beach_interaction_controllers.h"

#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "narrative/scenes/n_scene_manager.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

using DragDirection = Quenlow::Cameras::Drag::CameraDrag::DragDirection;

namespace {
constexpr int kBeach = 3;
constexpr int kLitterActivity = 3002;
constexpr int kVisitorActivity = 3003;
constexpr int kSellerActivity = 3006;
constexpr int kCleanerActivity = 3008;
constexpr int kVisitArranged = 2;

void AllowDragging(DragDirection direction) {
  if (const auto camera = Vesk::CameraDrag()) camera->SetDraggableDirection(direction);
}
}  // namespace

REGISTER_TYPE(BeachSellInteractionController);
REGISTER_TYPE(BeachCleanInteractionController);
REGISTER_TYPE(BeachTapSignInteractionController);

void BeachWorkerInteractionController::OnEnable() {
  NSceneManager::OnSceneLoadEnd().Add(this, [this] { OnSceneLoaded(); });
}

void BeachWorkerInteractionController::OnDisable() {
  // Dragging is released whether or not this worker had locked it, so the lock can't outlast the
  // worker.
  AllowDragging(DragDirection::All);
  // The handler was added as a lambda, so it is removed by its owner.
  NSceneManager::OnSceneLoadEnd().RemoveAllOf(this);
}

void BeachWorkerInteractionController::OnSceneLoaded() {
  if (HoldsCamera()) AllowDragging(DragDirection::None);
}

void BeachSellInteractionController::Describe(Type<BeachSellInteractionController>& type) {
  type.Base<NInteractionControllerBase>();
}

bool BeachSellInteractionController::HoldsCamera() const { return beachDirty.Value() == 1; }

void BeachCleanInteractionController::Describe(Type<BeachCleanInteractionController>& type) {
  type.Base<NInteractionControllerBase>();
}

bool BeachCleanInteractionController::HoldsCamera() const {
  return beachDirty.Value() == 1 && beachCleaning.Value() == 1 && beachUnlocked.Value() == 0;
}

void BeachTapSignInteractionController::Describe(Type<BeachTapSignInteractionController>& type) {
  type.Base<NInteractionControllerBase>();
}

// Until the visit is arranged, each tap marks the beach dirty and moves the opening to one day
// from now. After that the date stands still: if the last such tap was on Monday at 15:00, taps
// travel once Tuesday 15:00 has passed. Until then they get the base's normal response.
void BeachTapSignInteractionController::OnPointerClick(PointerEvent& event) {
  const DateTime now = NTimeManager::CurrentTime();
  if (beachSellTier.Value() != kVisitArranged) {
    beachDirty.SetValue(1);
    beachEnabledDate.SetValue(now.AddDays(1));
  } else if (beachEnabledDate.Value() < now) {
    Travel();
    return;
  }
  NInteractionController::OnPointerClick(event);
}

void BeachTapSignInteractionController::Travel() const {
  // Stays empty when the beach is not marked dirty, or when the cleaning value is neither 0 nor 1.
  // The scene change then forces no activities.
  ForcedActivities cast;
  if (beachDirty.Value() == 1) {
    if (beachCleaning.Value() == 0) cast = std::vector{kSellerActivity, kLitterActivity, kVisitorActivity};
    if (beachCleaning.Value() == 1) cast = std::vector{kCleanerActivity, kLitterActivity, kVisitorActivity};
  }
  NSceneManager::ChangeToScene(kBeach, cast);
}
