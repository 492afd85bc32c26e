/*
 * Shows one cheat as a row that unfolds into a form, and runs the cheat with what was entered.
 * Initialize copies the cheat and builds a field for each parameter; OnClickOption folds or
 * unfolds the form; OnSave turns the fields into values and hands them to CheatMethodInvoker.
 * Parameters keeps the fields in the order of the cheat's parameters, which is the order the call
 * needs.
 */
#include "cheats/method_panel/method_ui_element.h"

#include <stdexcept>

#include "cheats/cheats_manager.h"
#include "cheats/method_panel/parameter_ui_element.h"
#include "cheats/panel/list_tools.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/log.h"

using namespace ReroRarededed::Cheats;

REGISTER_TYPE(MethodUIElement);
REGISTER_TYPE(MethodsUIElement);

namespace {

using OpenMethod = ListTools::OpenRow<MethodUIElement>;

}  // namespace

void MethodUIElement::Describe(Type<MethodUIElement>& type) {
  using Self = MethodUIElement;
  type.Field("title", &Self::title).Field("description", &Self::description);
  type.Field("parameterTemplate", &Self::parameterTemplate).Field("Apply", &Self::Apply);
  type.Field("ExtraPanel", &Self::ExtraPanel).Field("MethodsContainer", &Self::MethodsContainer);
}

void MethodUIElement::OnWake() {
  GetNode().Get<Button>()->onClick.Add(this, &MethodUIElement::OnClickOption);
  Apply->onClick.Add(this, &MethodUIElement::OnSave);
}

void MethodUIElement::Initialize(const CheatMethodInfo& info) {
  cheat = info;
  description->SetText(cheat.MethodDescription());
  title->SetText(cheat.MethodName());
  // Fields are added to those already there, so a row is meant to be initialized once.
  for (const auto& parameter : cheat.Parameters()) {
    ParameterUIElement& field = Instantiate(*parameterTemplate, MethodsContainer.Get());
    Parameters.emplace_back(field);
    field.GetNode().SetName(parameter.Name());
    // The new field goes just before the container's last child. If that child was alone, the
    // count is now 2 and the first field gets index 0; the second sees 3 and gets index 1.
    field.GetNode().SetSiblingIndex(MethodsContainer->ChildCount() - 2);
    field.Initialize(parameter.Type(), parameter.Name());
  }
}

void MethodUIElement::OnClickOption() {
  if (OpenMethod::Is(*this))
    CloseOption();
  else
    OpenOption();
}

void MethodUIElement::OpenOption() {
  OpenMethod::Unfold(*this, &MethodUIElement::ExtraPanel);
  // Resetting here means a form opens with initial values, whatever was left in it when it was
  // folded.
  OnCancel();
}

void MethodUIElement::CloseOption() { OpenMethod::Fold(*this, &MethodUIElement::ExtraPanel); }

void MethodUIElement::OnCancel() {
  for (const auto& field : Parameters)
    if (field) field->ResetValues();
}

void MethodUIElement::OnSave() {
  std::vector<CheatValue> values;
  try {
    for (const auto& field : Parameters) values.push_back(field->GetObjectValue());
  } catch (const std::invalid_argument& mistake) {
    return Log::Warning("{} was not run: {}", cheat.MethodName(), mistake.what());
  }
  // This stays outside the try block: an exception from the call itself goes on to the caller, and
  // the reset below is skipped.
  CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(cheat, values));
  OnCancel();
}

void MethodUIElement::OnImportantChanged(bool) { CheatsManager::SaveDB(); }
