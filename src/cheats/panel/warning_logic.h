#pragma once

#include <string>

#include "engine/core/component.h"

class Button;
class Label;

// A message box with up to two buttons. A press runs the action that was set for it, then closes the box.
class WarningLogic : public Component {
 public:
  static void Describe(Type<WarningLogic>& type);

  // A button without a caption is hidden.
  void SetTexts(const std::string& text, const std::string& option1 = "", const std::string& option2 = "");
  void SetCallBacks(Action yesAction, Action noAction = {});
  void ShowWarning();
  void CloseWarning();

 private:
  Handle<Label> message;
  Handle<Button> yes;
  Handle<Button> no;
};
