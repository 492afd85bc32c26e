/*
 * Gives the tutorial's script its handles on the scene: the welcome animation, the two hint hands,
 * the flowchart and the camera. The methods are registered as operations, so they can be called by
 * name. OnWake publishes the handler for instance(), and OnFirstFrame finds the animator that
 * RunAnimationActivity needs.
 */
#include "game/tutorial/zuki_tutorial_interaction_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

using Self = ZukiTutorialInteractionController;

REGISTER_TYPE(ZukiTutorialInteractionController);

void ZukiTutorialInteractionController::Describe(Type<Self>& type) {
  type.Base<NZukiholmInteractionController>();
  type.Field("tapHand", &Self::tapHand)
      .Field("swipeHand", &Self::swipeHand)
      .Field("zukiWelcome", &Self::zukiWelcome);
  type.Operation("RunAnimationActivity", &Self::RunAnimationActivity)
      .Operation("ShowHideTapHand", &Self::ShowHideTapHand)
      .Operation("ShowHideSwipeHand", &Self::ShowHideSwipeHand)
      .Operation("ContinueFlowChart", &Self::ContinueFlowChart)
      .Operation("FocusToPoint", &Self::FocusToPoint)
      .Operation("InitCoolDown", &Self::InitCoolDown);
}

Self* ZukiTutorialInteractionController::instance() { return RunState<Handle<Self>>().Get(); }

// There is one slot per run, so a handler that wakes later takes the place of the earlier one.
void ZukiTutorialInteractionController::OnWake() { RunState<Handle<Self>>() = this; }

void ZukiTutorialInteractionController::OnFirstFrame() {
  if (zukiWelcome) zukiWelcomeAnim = zukiWelcome->Get<Animator>();
}

void ZukiTutorialInteractionController::RunAnimationActivity(const std::string& parameter) {
  // Call this only after the first frame, and with a zukiWelcome node that has an Animator, since
  // the pointer is filled in there.
  zukiWelcomeAnim->Trigger(parameter);
}

void ZukiTutorialInteractionController::ShowHideTapHand(bool status) { tapHand->SetActive(status); }

void ZukiTutorialInteractionController::ShowHideSwipeHand(bool status) { swipeHand->SetActive(status); }

// Picks up the script at any named block and leaves blocks that are already running alone. The
// flowchart must be set.
void ZukiTutorialInteractionController::ContinueFlowChart(const std::string& blockName) {
  Log::Debug("Block {}", blockName);
  flowchart->ExecuteBlock(blockName);
}

void ZukiTutorialInteractionController::FocusToPoint(int step) {
  constexpr int kShellFarmActivity = 1001;
  constexpr int kZukiActivity = 1004;
  const NSceneController* scene = NSceneManager::CurrentScene();
  // Step 1 moves to the shell farm's activity and step 2 to Zuki's; any other step, or having no
  // current scene, leaves the camera where it is.
  if (!scene || (step != 1 && step != 2)) return;
  // The scene may not have generated that activity, in which case there is nothing to focus on.
  if (auto* activity =
          scene->GetGeneratedActivityControllerById(step == 1 ? kShellFarmActivity : kZukiActivity))
    Vesk::CameraDrag()->FocusSmoothly(*activity);
}

void ZukiTutorialInteractionController::InitCoolDown() {
  // The flowchart is looked up when the delay is over, not when this is called, so it must still
  // be set by then.
  After(5.5f, {this, [this] { flowchart->ExecuteBlock("Init"); }});
}
