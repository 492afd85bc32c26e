/*
 * Runs a panel of sections with one open at a time. OnWake collects the sections and subscribes to
 * their results, OnFirstFrame lists them in the drop-down, and a choice there closes the open
 * section and opens another. Results from the sections end up in one shared text.
 */
#include "cheats/panel/cheats_controller.h"

#include "cheats/cheats_manager.h"
#include "cheats/panel/cheats_ui_section.h"
#include "engine/data/describe.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "platform/device.h"
#include "platform/preferences.h"

REGISTER_TYPE(CheatsController);

void CheatsController::Describe(Type<CheatsController>& type) {
  using Self = CheatsController;
  type.Field("sectionsDropdown", &Self::sectionsDropdown).Field("resultText", &Self::resultText);
  type.Field("ShowOnMenu", &Self::ShowOnMenu);
}

void CheatsController::OnWake() {
  sectionsDropdown->onValueChanged.Add(this, &CheatsController::OnSectionDropdownChanged);
  // Set before the handler is added, so restoring the toggle does not write the preference again.
  // The key's presence counts here, not its value.
  if (Preferences::HasKey(CheatsManager::kQaMenuKey)) ShowOnMenu->SetOn(true);
  ShowOnMenu->onValueChanged.Add(this, &CheatsController::OnMenuToggleChanged);
  for (CheatsUISection* section : GetNode().GetAllInChildren<CheatsUISection>(Search::All)) {
    sections.emplace_back(section);
    section->onResultChanged.Add(this, &CheatsController::OnSectionResultChanged);
  }
}

void CheatsController::OnFirstFrame() {
  // Options go in by the order of sections, because the chosen index is used directly on that
  // vector.
  for (const auto& section : sections) sectionsDropdown->AddOption(section->name);
  // A fresh list is on its first entry already, so selecting that would raise nothing.
  if (!lastOpenedSection && !sections.empty()) OnSectionDropdownChanged(0);
}

void CheatsController::OnSectionDropdownChanged(int index) {
  OnSectionResultChanged("");
  // Closing comes before opening, so choosing the section that is already open leaves it on.
  if (lastOpenedSection) lastOpenedSection->Disable();
  lastOpenedSection = sections.at(index);
  lastOpenedSection->Enable();
}

void CheatsController::OnSectionResultChanged(const std::string& text) {
  resultText->SetText("Cheat Result: " + text);
}

void CheatsController::OnMenuToggleChanged(bool on) {
  // There may be no manager; the preference is stored or deleted all the same.
  CheatsManager* manager = CheatsManager::Instance();
  if (on) {
    Preferences::SetString(CheatsManager::kQaMenuKey, Device::Id());
    if (manager) manager->ShowButtonInMenu();
  } else {
    Preferences::DeleteKey(CheatsManager::kQaMenuKey);
    if (manager) manager->HideButtonMenu();
  }
}
