/*
 * Gives the tutorial steps their shared start and helpers. On waking, a step either marks itself
 * finished and destroys itself, or attaches: the base wake runs, and an unfinished step then
 * subscribes to scene loads and gets its one Prepare call. A step that wakes finished gets
 * neither, so Prepare overrides need not check for that.
 */
#include "world/tutorial/opening_step.h"

#include "engine/core/node.h"
#include "game/manager/zukis_game_manager.h"
#include "game/rewards/shell_burst.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/saturating.h"
#include "services/analytics/analytics_manager.h"
#include "services/camera/camera_drag.h"
#include "services/camera/focus_settings.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"

void OpeningStep::OnWake() {
  if (!ZukiTutorialController::Finished()) return Attach();
  Block()->Finish(true);
  Destroy();
}

void OpeningStep::Attach() {
  // Read before the base wake runs, so the choice below rests on the state the step woke with.
  const bool finished = Block()->Finished();
  TutorialBlockBase::OnWake();
  if (finished) return;
  NSceneManager::OnSceneLoadStart().Add(this, &OpeningStep::OnSceneLoadStart);
  NSceneManager::OnSceneLoadEnd().Add(
      this, [this](Scene& scene, const ForcedActivities&) { OnSceneLoadEnd(scene); });
  Prepare();
}

bool OpeningStep::IsRunningIn(int sceneId) const {
  return NSceneManager::CurrentSceneId() == sceneId && Block()->Triggered();
}

void OpeningStep::RunBlock(const Handle<Activity>& activity, std::string_view block) {
  // An activity, its controller and its flowchart may each be absent, and the call then does
  // nothing.
  const NInteractionControllerBase* handler = activity ? activity->InteractionController() : nullptr;
  if (handler && handler->Flowchart()) handler->Flowchart()->ExecuteBlock(block);
}

void OpeningStep::SetTappable(const Handle<Activity>& activity, bool tappable) {
  if (activity && activity->InteractionController())
    activity->InteractionController()->SetInteractionState(tappable);
}

void OpeningStep::SetAllActive(const Nodes& nodes, bool active) {
  for (const Handle<Node>& node : nodes) node->SetActive(active);
}

void OpeningStep::AllowDragging(bool allowed) {
  using Direction = Quenlow::Cameras::Drag::CameraDrag::DragDirection;
  Vesk::CameraDrag()->SetDraggableDirection(allowed ? Direction::All : Direction::None);
}

void ReportFunnel(std::string_view event) {
  AnalyticsManager::SendEvents(event);
  AnalyticsManager::SendEngineAnalitics(event);
}

void PanTo(const Node& target, float seconds, Action onFinish) {
  // Only the X axis is followed, so a target higher or lower than the view does not move the
  // camera up or down.
  const FocusSettings slide(seconds, FocusSettings::EaseName::EaseInOutQuad, 0, FocusSettings::FocusAxis::X);
  Vesk::CameraDrag()->FocusSmoothly(Vec2(target.Position()), slide, false, std::move(onFinish));
}

void CollectOneShell(const Node& from) {
  // At the largest count the addition stays there instead of wrapping round to a negative number.
  ZukisGameManager::SetShellsCount(SaturatingAdd(ZukisGameManager::ShellsCount(), 1));
  SpawnShellBurst(from.Position(), 1);
  PlayInterfaceSound("SHELLS_TRANSITION_IN");
}
