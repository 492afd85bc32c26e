#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class CheatsUISection;
class DropDown;
class Label;
class Toggle;

// The testers' panel. It shows one of the sections below it at a time, and the result of the latest action.
class CheatsController : public Component {
 public:
  static void Describe(Type<CheatsController>& type);

  void OnSectionDropdownChanged(int index);
  void OnSectionResultChanged(const std::string& text);
  void OnMenuToggleChanged(bool on);

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  Handle<DropDown> sectionsDropdown;
  Handle<Label> resultText;
  Handle<Toggle> ShowOnMenu;
  Handle<CheatsUISection> lastOpenedSection;
  std::vector<Handle<CheatsUISection>> sections;
};
