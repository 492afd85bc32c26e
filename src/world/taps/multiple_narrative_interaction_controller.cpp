/*
 * Runs flowchart blocks for several speakers that share one activity, and shows or hides their
 * badges together. Waking shows the badges if an alert was asked for under this activity's id and
 * isn't snoozed. A tap that passes the gates runs the block of the child that was hit, then hides
 * the badges and snoozes the alert. The activity id, written as text, is the key that ties both
 * sides to DialogAlerts.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "game/taps/dialog_alerts.h"
#include "game/taps/n_zukiholm_interaction_controller.h"
#include "game/taps/picture_camera_status.h"
#include "game/taps/tap_gate.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "platform/clock.h"
#include "platform/log.h"

// Several speakers in one activity, each with a badge. A tap runs the block named after the child that it
// hit.
class MultipleNarrativeInteractionController : public NZukiholmInteractionController,
                                               public DialogAlertOwner {
  using Self = MultipleNarrativeInteractionController;

 public:
  static void Describe(Type<Self>& type) {
    type.Base<NZukiholmInteractionController>();
    type.Field("callStartBlock", &Self::callStartBlock)
        .Field("canShowAlert", &Self::canShowAlert)
        .Field("alerts", &Self::alerts);
    type.Operation("CallStartBlockInFLowchart", &Self::CallStartBlockInFLowchart)
        .Operation("CheckDataToShowDialogAlert", &Self::CheckDataToShowDialogAlert)
        .Operation("CallFlowChart", &Self::CallFlowChart);
  }

  void OnWake() override {
    NZukiholmInteractionController::OnWake();
    CheckDataToShowDialogAlert();
  }

  void Init() override {
    NZukiholmInteractionController::Init();
    // Scheduled rather than called directly, so the block doesn't start inside Init.
    After(0, {this, &Self::CallStartBlockInFLowchart});
  }

  // Unlike other speakers, these may be tapped while the camera is focusing.
  void OnPointerClick(PointerEvent& event) override {
    // The press must have been on this node, though currentHit may name a child; that child's name
    // picks the block below.
    if (TapGate::IsSayDialogOpen() || event.pressedNode.Get() != &GetNode()) return;
    if (PictureCameraStatus::cameraStatus() || TapGate::HasBlockJustStarted()) return;
    PlayTapParticle(event.position.x, event.position.y);
    CallFlowChart(event.currentHit ? event.currentHit.node->Name() : GetNode().Name());
    ShowDialogAlert(false, std::to_string(ActivityId()));
  }

  void CheckDataToShowDialogAlert() {
    const std::string id = std::to_string(ActivityId());
    if (DialogAlerts::IsAskedFor(id)) ShowDialogAlert(true, id);
  }

  void ShowDialogAlert(bool value, std::string_view id) override {
    // Without badges, or with alerts turned off, nothing is snoozed either.
    if (!canShowAlert || alerts.empty()) return;
    // Only showing is held back by the snooze, and the moment at which it ends still counts as
    // snoozed. Hiding always goes through and starts a new snooze.
    if (value && Clock::Now() <= DialogAlerts::SnoozedUntil(id)) return;
    if (!value) DialogAlerts::Snooze(id);
    for (const Handle<Node>& alert : alerts) alert->SetActive(value);
  }

  void CallStartBlockInFLowchart() {
    if (callStartBlock) RunBlock("Start");
  }

  // Blocks and dialogs that are still active are stopped and reset before this flowchart is
  // recorded as the last one and its block starts. The "Start" block skips these steps and goes
  // straight to RunBlock.
  void CallFlowChart(const std::string& blockName) {
    NarrativeAssets::StopAllBlocksInLastFlowcharts();
    NarrativeAssets::ResetAllActiveSayDialogs();
    NarrativeAssets::AssignLastFlowchart(flowchart.Get());
    RunBlock(blockName);
  }

 private:
  void RunBlock(std::string_view name) {
    if (flowchart)
      flowchart->ExecuteBlock(name);
    else
      Log::Error("{} Activity -> Character Flowchart NULL", GetNode().Name());
  }

  bool callStartBlock = false;
  bool canShowAlert = false;
  std::vector<Handle<Node>> alerts;
};

REGISTER_TYPE(MultipleNarrativeInteractionController);
