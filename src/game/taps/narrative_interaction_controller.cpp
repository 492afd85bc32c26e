/*
 * Turns an admitted tap into a script block on the activity's flowchart and looks after the alert
 * badge. Waking shows the badge if the dialog alerts ask for it, and Init arranges the optional
 * start block. A click passes the gate, plays the tap effect, hides and snoozes the badge, and
 * then goes through CallFlowChart. Both ways of starting a block end in RunBlock, which logs an
 * error when there is no flowchart.
 */
#include "game/taps/narrative_interaction_controller.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "game/taps/tap_gate.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "platform/log.h"

namespace {

// Removes repeated marks too: "Pelican(Clone)(Clone)" becomes "Pelican". Block names are compared
// without the marks that copied nodes carry.
std::string WithoutCloneMarks(std::string name) {
  constexpr std::string_view kMark = "(Clone)";
  for (size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at))
    name.erase(at, kMark.size());
  return name;
}

}  // namespace

REGISTER_TYPE(NarrativeInteractionController);

void NarrativeInteractionController::Describe(Type<NarrativeInteractionController>& type) {
  using Self = NarrativeInteractionController;
  type.Base<NZukiholmInteractionController>();
  type.Field("overrideInitBlock", &Self::overrideInitBlock)
      .Field("initBlockName", &Self::initBlockName)
      .Field("callStartBlock", &Self::callStartBlock)
      .Field("startBlockName", &Self::startBlockName)
      .Field("canShowAlert", &Self::canShowAlert)
      .Field("alert", &Self::alert);
  type.Operation("CallStartBlockInFLowchart", &Self::CallStartBlockInFLowchart)
      .Operation("CheckDataToShowDialogAlert", &Self::CheckDataToShowDialogAlert)
      .Operation("CallFlowChart", &Self::CallFlowChart);
}

void NarrativeInteractionController::OnWake() {
  NZukiholmInteractionController::OnWake();
  CheckDataToShowDialogAlert();
}

void NarrativeInteractionController::Init() {
  NZukiholmInteractionController::Init();
  After(0, {this, &NarrativeInteractionController::CallStartBlockInFLowchart});
}

void NarrativeInteractionController::CheckDataToShowDialogAlert() {
  const std::string id = std::to_string(ActivityId());
  if (DialogAlerts::IsAskedFor(id)) ShowDialogAlert(true, id);
}

void NarrativeInteractionController::ShowDialogAlert(bool value, std::string_view id) {
  // Without permission or a badge node, even hiding has no effect, so the id is not snoozed
  // either.
  if (!canShowAlert || !alert) return;
  if (value && DialogAlerts::IsSnoozed(id)) return;
  if (!value) DialogAlerts::Snooze(id);
  alert->SetActive(value);
}

void NarrativeInteractionController::OnPointerClick(PointerEvent& event) {
  // The gate comes first, so that a refused tap leaves the badge, its snooze and the running
  // script untouched.
  if (!TapGate::Admits(event, GetNode())) return;
  PlayTapParticle(event.position.x, event.position.y);
  ShowDialogAlert(false, std::to_string(ActivityId()));
  CallFlowChart(event.currentHit ? event.currentHit.node->Name() : GetNode().Name());
}

// Unlike CallFlowChart, this stops no blocks and resets no dialogs before it runs its own.
void NarrativeInteractionController::CallStartBlockInFLowchart() {
  if (callStartBlock) RunBlock(startBlockName);
}

void NarrativeInteractionController::CallFlowChart(const std::string& blockToCall) {
  // The old conversation has to be stopped before this flowchart is recorded as the last one,
  // because the stop works on the flowcharts recorded so far.
  NarrativeAssets::StopAllBlocksInLastFlowcharts();
  NarrativeAssets::ResetAllActiveSayDialogs();
  NarrativeAssets::AssignLastFlowchart(flowchart.Get());
  // With the override on and no block name set, a hit on "Zuki(Clone)" runs the block "Zuki"; a
  // set name wins over the node's. With the override off, both names are ignored.
  if (overrideInitBlock)
    RunBlock(initBlockName.empty() ? WithoutCloneMarks(blockToCall) : initBlockName);
  else
    RunBlock("Init");
}

void NarrativeInteractionController::RunBlock(std::string_view name) {
  if (flowchart)
    flowchart->ExecuteBlock(name);
  else
    Log::Error("{} Activity -> Character Flowchart NULL", GetNode().Name());
}
