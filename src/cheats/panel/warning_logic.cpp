/*
 * Shows a message box and takes it down again when a button is pressed. Texts and actions are set
 * first, then ShowWarning adds the closing listeners; CloseWarning empties both buttons, so no
 * action carries over to the next message.
 */
#include "cheats/panel/warning_logic.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

REGISTER_TYPE(WarningLogic);

namespace {

void Offer(Button& button, const std::string& caption) {
  button.GetNode().SetActive(!caption.empty());
  button.GetNode().Child(0).Get<Label>()->SetText(caption);
}

}  // namespace

void WarningLogic::Describe(Type<WarningLogic>& type) {
  type.Field("message", &WarningLogic::message)
      .Field("yes", &WarningLogic::yes)
      .Field("no", &WarningLogic::no);
}

void WarningLogic::SetTexts(const std::string& text, const std::string& option1, const std::string& option2) {
  message->SetText(text);
  Offer(*yes, option1);
  Offer(*no, option2);
}

void WarningLogic::SetCallBacks(Action yesAction, Action noAction) {
  yes->onClick.Clear();
  no->onClick.Clear();
  yes->onClick.Add(std::move(yesAction));
  // Without an action of its own, the second button does no more than close the box.
  if (noAction) no->onClick.Add(std::move(noAction));
}

void WarningLogic::ShowWarning() {
  // Has to come after SetCallBacks, whose Clear would take these listeners away and leave a box
  // that no press closes.
  yes->onClick.Add(this, &WarningLogic::CloseWarning);
  no->onClick.Add(this, &WarningLogic::CloseWarning);
  GetNode().SetActive(true);
}

void WarningLogic::CloseWarning() {
  GetNode().SetActive(false);
  yes->onClick.Clear();
  no->onClick.Clear();
}
