#pragma once

#include "cheats/methods/cheat_method_invoker.h"
#include "engine/data/resources.h"

class Button;
class Label;
class ParameterUIElement;

// One cheat in the list. A tap unfolds its form, a field for each parameter and Apply, and folds any other.
class MethodUIElement : public Component {
 public:
  static void Describe(Type<MethodUIElement>& type);

  void Initialize(const ReroRarededed::Cheats::CheatMethodInfo& info);
  void OnClickOption();
  void OpenOption();
  void CloseOption();
  // Resets the fields.
  void OnCancel();
  // Runs the cheat. If that fails, the fields keep their texts.
  void OnSave();
  void OnImportantChanged(bool important);

  void OnWake() override;

 private:
  Handle<Label> title;
  Handle<Label> description;
  Template<ParameterUIElement> parameterTemplate;
  Handle<Button> Apply;
  Handle<Node> ExtraPanel;
  // Its last child stays last.
  Handle<Node> MethodsContainer;
  ReroRarededed::Cheats::CheatMethodInfo cheat;
  std::vector<Handle<ParameterUIElement>> Parameters;
};

class MethodsUIElement : public Component {
 public:
  void Initialize(const ReroRarededed::Cheats::CheatMethodInfo&) {}
};
