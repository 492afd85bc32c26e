#pragma once

#include "cheats/methods/cheat_method_invoker.h"
#include "cheats/panel/cheats_ui_section.h"
#include "engine/data/resources.h"

class Button;
class MethodUIElement;
class TextField;

// Lists every cheat by its class, to be run with typed arguments.
class GodModeMethodsCheatsUISection : public CheatsUISection {
 public:
  static void Describe(Type<GodModeMethodsCheatsUISection>& type);

  // Finds cheats by name or description, in any case; only the open class's while there is one.
  void OnChangeFilter(const std::string& text);
  void OnClearFilter();
  void OnOpenClass(int index);
  void OnReturnButtonClick();
  void OnCancelButtonClick() { AddAllClasses(); }
  void AddAllClasses();

  void OnWake() override;
  void OnEnable() override { OnReturnButtonClick(); }

 private:
  static constexpr int kNone = -1;

  void AddRow(const ReroRarededed::Cheats::CheatMethodInfo& cheat);

  Handle<Node> classContent;
  Template<> classTemplate;
  Handle<TextField> filterText;
  Handle<Button> filterClear;
  Handle<Node> methodsContent;
  Template<MethodUIElement> methodTemplate;
  Handle<Button> returnFromClass;
  std::vector<ReroRarededed::Cheats::CheatMethodInfo> methods;
  int OnClass = kNone;
  std::vector<std::string> Class;
};
