/*
 * Turns taps on an activity into script runs or events. Init looks up the flowchart named by the
 * activity's character record and introduces this controller to it. A click on the base type
 * raises `onPointerDown`, while the plain tap handler reports the click and runs a block of the
 * bound flowchart.
 */
#include "narrative/activities/n_interaction_controller.h"

#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/records/n_character_activity_data.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "services/analytics/analytics_manager.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NInteractionController);

void NInteractionControllerBase::Describe(Type<NInteractionControllerBase>& type) {
  using Self = NInteractionControllerBase;
  type.Field("activityController", &Self::activityController).Field("onPointerDown", &Self::onPointerDown);
  type.Operation("SetInteractionState", &Self::SetInteractionState);
  type.Operation("CheckForPriorityRemove", &Self::CheckForPriorityRemove);
}

NActivityController* NInteractionControllerBase::ActivityController() const {
  // Falls back to the controller on the same node, searched for at each call. Nothing here depends
  // on OnWake, so Init can use it before this component has woken.
  return activityController ? activityController.Get() : GetNode().Get<NActivityController>();
}

Collider* NInteractionControllerBase::InteractionCollider() const { return interactionCollider.Get(); }

VeskFlowchart* NInteractionControllerBase::Flowchart() const { return flowchart.Get(); }

// A missing controller, a missing record or a record of another kind gives an empty name, which
// Init takes as nothing to bind.
std::string NInteractionControllerBase::FlowchartIdentifier() const {
  const NActivityController* activity = ActivityController();
  const auto* data = activity ? dynamic_cast<const NCharacterActivityData*>(activity->Data()) : nullptr;
  return data ? data->FlowchartId() : "";
}

void NInteractionControllerBase::OnWake() { interactionCollider = GetNode().Get<Collider>(); }

void NInteractionControllerBase::Init() {
  const std::string name = FlowchartIdentifier();
  if (name.empty()) return;
  flowchart = NarrativeAssets::GetActiveFlowchart(name);
  if (flowchart) flowchart->SetInteractionController(this);
}

void NInteractionControllerBase::OnPointerClick(PointerEvent&) {
  // Done before the event, so that listeners find the rules already updated.
  CheckForPriorityRemove();
  onPointerDown.Raise();
}

void NInteractionControllerBase::SetInteractionState(bool state) {
  // Does nothing until OnWake has found the collider, or if the node has none.
  if (interactionCollider) interactionCollider->SetEnabled(state);
}

void NInteractionControllerBase::CheckForPriorityRemove() {
  const NActivityController* activity = ActivityController();
  if (!activity || !activity->Data()) return;
  const NExclusionDependencies& rules = activity->Data()->ExclusionDependencies();
  // Rules with another trigger keep their mark when tapped.
  if (rules.PriorityRemoveTriggerType() == NExclusionDependencies::PriorityRemoveTrigger::Interaction)
    rules.SetAppearDateRecentlyChanged(false);
}

// The base version is not called, so `onPointerDown` is not raised here.
void NInteractionController::OnPointerClick(PointerEvent& event) {
  if (const NActivityController* activity = ActivityController()) {
    // Sent before the checks below, so a click that starts no script is still reported. The scene
    // comes from whole division, which gives the ids of one block of kIdsPerScene the same scene.
    AnalyticsManager::SendEvents("ActivityInteraction",
                                 {{"Name", activity->GetNode().Name()},
                                  {"ActivityID", activity->Id()},
                                  {"Scene", activity->Id() / NActivityData::kIdsPerScene}});
  }
  // A click whose press belongs to another node, such as a child, goes no further.
  if (!flowchart || event.pressedNode.Get() != &GetNode()) return;
  CheckForPriorityRemove();
  flowchart->ExecuteBlock("Init");
}

}  // namespace Quenlow::NarrativeEngine
