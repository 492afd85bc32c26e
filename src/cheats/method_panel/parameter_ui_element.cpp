/*
 * Edits one argument of a cheat, with a toggle for Boolean and a text field for other types.
 * Initialize picks the control and sets it up from kTextForms, ResetValues restores its starting
 * value, and GetObjectValue reads it back through text, so both controls share one parser.
 */
#include "cheats/method_panel/parameter_ui_element.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "platform/number_text.h"

REGISTER_TYPE(ParameterUIElement);

namespace {

struct TextForm {
  std::string_view type;
  TextContent content;
  const char* initial;
  const char* placeholder;
};

constexpr TextForm kTextForms[] = {
    {"Int32", TextContent::Integer, "0", "int"},
    {"Single", TextContent::Decimal, "0", "float"},
    {"Double", TextContent::Decimal, "0", "double"},
    {"String", TextContent::Any, "", "string"},
    {"DateTime", TextContent::Any, "", "yyyy-MM-dd HH:mm"},
};

// Gives null for a type without a row, Boolean among them, and callers then leave the text field's
// setup alone. The pointer leads into a constant table, so it stays valid.
const TextForm* FormOf(std::string_view type) {
  for (const TextForm& form : kTextForms)
    if (form.type == type) return &form;
  return nullptr;
}

}  // namespace

void ParameterUIElement::Describe(Type<ParameterUIElement>& type) {
  using Self = ParameterUIElement;
  type.Field("title", &Self::title).Field("noBoolParameter", &Self::noBoolParameter);
  type.Field("boolParameter", &Self::boolParameter);
}

void ParameterUIElement::Initialize(const std::string& typeName, const std::string& name) {
  type = typeName;
  title->SetText(name);
  isBool = type == "Boolean";
  boolParameter->GetNode().SetActive(isBool);
  noBoolParameter->GetNode().SetActive(!isBool);
  if (const TextForm* form = FormOf(type)) {
    noBoolParameter->content = form->content;
    noBoolParameter->SetPlaceholder(form->placeholder);
  }
  // ResetValues reads isBool and type, so both must be set by now.
  ResetValues();
}

void ParameterUIElement::ResetValues() {
  if (isBool) boolParameter->SetOn(false);
  if (const TextForm* form = FormOf(type)) noBoolParameter->SetText(form->initial);
}

ReroRarededed::Cheats::CheatValue ParameterUIElement::GetObjectValue() const {
  // The parser gets the full type name: "Int32" becomes "System.Int32". Its std::invalid_argument
  // passes through to MethodUIElement::OnSave, which logs it and does not run the cheat.
  return ReroRarededed::Cheats::ParseCheatValue("System." + type, GetStringValue());
}

std::string ParameterUIElement::GetStringValue() const {
  return isBool ? NumberText::Format(boolParameter->IsOn()) : noBoolParameter->Text();
}
