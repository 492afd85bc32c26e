#pragma once

#include "game/taps/dialog_alerts.h"
#include "game/taps/n_zukiholm_interaction_controller.h"

// The tap handler of whoever has something to say. A tap that passes the gate ends the conversation before it
// and starts this activity's script. It may wear a badge until then.
class NarrativeInteractionController : public NZukiholmInteractionController, public DialogAlertOwner {
 public:
  static void Describe(Type<NarrativeInteractionController>& type);

  bool CanShowAlert() const { return canShowAlert; }
  void SetCanShowAlert(bool value) { canShowAlert = value; }
  Handle<Node> Alert() const { return alert; }
  void SetAlert(Handle<Node> value) { alert = value; }

  // Shows the badge if the activity asks for one.
  void CheckDataToShowDialogAlert();
  void ShowDialogAlert(bool value, std::string_view id) override;

  void CallStartBlockInFLowchart();
  // The name only counts when the init block is overridden and has no name of its own.
  void CallFlowChart(const std::string& blockToCall);

  void OnWake() override;
  void Init() override;
  void OnPointerClick(PointerEvent& event) override;

 protected:
  void RunBlock(std::string_view name);

  bool overrideInitBlock = false;
  std::string initBlockName;
  bool callStartBlock = false;
  std::string startBlockName = "Start";
  bool canShowAlert = false;
  Handle<Node> alert;
};
