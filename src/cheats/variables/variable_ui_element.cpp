/*
 * Shows one persistent variable as a text field, a toggle or a set of date controls, and turns
 * edits into staged text. Initialize chooses the control by type, fills it and only then connects
 * its handlers, so filling stages nothing. Edits reach StagedVariables through markAsChanged,
 * which also switches the selected toggle on. Switching that toggle off unstages the edit.
 */
#include "cheats/variables/variable_ui_element.h"

#include "cheats/panel/cheats_ui_section.h"
#include "cheats/panel/list_tools.h"
#include "cheats/variables/date_time_picker.h"
#include "cheats/variables/staged_variables.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/save/value_text.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "platform/number_text.h"

REGISTER_TYPE(VariableUIElement);

namespace {

namespace ValueText = Quenlow::ReroRarededed::ValueText;
using ListTools::CaptionOf;
using OpenVariable = ListTools::OpenRow<VariableUIElement>;

// The result is dereferenced at once, so the node must hold a T.
template <class T>
T& In(const Node& node) {
  return *node.GetInChildren<T>(Search::All);
}

std::string Tidied(const std::string& text, PersistentTypeData::TypeData type) {
  // Reading and writing back gives the text its standard form. Text that does not fit the type
  // comes back unchanged, so a tester still sees what was staged.
  const auto value = ValueText::Read(text, type);
  return value ? ValueText::Write(*value) : text;
}

}  // namespace

void VariableUIElement::Describe(Type<VariableUIElement>& type) {
  using Self = VariableUIElement;
  type.Field("title", &Self::title).Field("description", &Self::description).Field("NoBool", &Self::NoBool);
  type.Field("Date", &Self::Date).Field("Bool", &Self::Bool).Field("Panel", &Self::Panel);
  type.Field("textOptions", &Self::textOptions).Field("dateOptions", &Self::dateOptions);
  type.Field("selected", &Self::selected);
  type.Operation("OnClickCopyNoBooleanValue", &Self::OnClickCopyNoBooleanValue);
  type.Operation("OnClickPasteNoBooleanValue", &Self::OnClickPasteNoBooleanValue);
  type.Operation("OnClickCopyNoBooleanDefault", &Self::OnClickCopyNoBooleanDefault);
  type.Operation("OnClickCopyDateValue", &Self::OnClickCopyDateValue);
  type.Operation("OnClickPasteDateValue", &Self::OnClickPasteDateValue);
  type.Operation("OnCancelEdition", &Self::OnCancelEdition);
}

void VariableUIElement::OnWake() {
  GetNode().Get<Button>()->onClick.Add(this, &VariableUIElement::OnClickOption);
}

void VariableUIElement::OnEnable() { Panel->SetActive(false); }

// Call once for each row, because the handlers are added anew each time. Without a staged text the
// row shows the saved value.
void VariableUIElement::Initialize(const VariableBase& variable, bool fullPath,
                                   const std::optional<std::string>& staged) {
  varType = variable.IdType();
  originalValue = variable.Value();
  defaultValue = variable.DefaultValue();
  idVariable = variable.IdVariable();
  collection = variable.NameCollection();

  const bool isDate = varType == TypeData::DateTime;
  const bool isBool = varType == TypeData::Bool;
  const std::string name = fullPath ? variable.FullPath() : variable.NameVariable();
  // The bracket holds the saved value even when an edit is staged: with 5 saved and 7 staged, the
  // title ends in (5) and the field shows 7.
  title->SetText(isDate ? name : name + " (" + originalValue + ")");
  description->SetText(variable.Description());
  description->GetNode().SetActive(!variable.Description().empty());
  if (staged) {
    selected->SetOn(true);
    // Done by hand, since onSelectedToSave is not connected until the end of this method.
    selected->SetInteractable(true);
  }

  Date->SetActive(isDate);
  dateOptions->SetActive(isDate);
  Bool->SetActive(isBool);
  NoBool->SetActive(!isDate && !isBool);
  textOptions->SetActive(!isDate && !isBool);
  const std::string shown = staged.value_or(originalValue);
  if (isDate)
    SetUpDate(shown);
  else if (isBool)
    SetUpBool(shown);
  else
    SetUpText(shown);
  selected->onValueChanged.Add(this, &VariableUIElement::onSelectedToSave);
}

void VariableUIElement::SetUpText(const std::string& value) {
  if (varType == TypeData::Int) ValueField().content = TextContent::Integer;
  if (varType == TypeData::Float || varType == TypeData::Double) ValueField().content = TextContent::Decimal;
  AssignValue(value, defaultValue);
  ValueField().onValueChanged.Add(this, &VariableUIElement::onValueChangedNoBool);
}

void VariableUIElement::SetUpBool(const std::string& value) {
  Toggle& toggle = In<Toggle>(Bool->Child(0));
  // Text that is no boolean shows as off.
  toggle.SetOn(NumberText::ParseBool(value).value_or(false));
  In<Toggle>(Bool->Child(1)).SetOn(NumberText::ParseBool(defaultValue).value_or(false));
  toggle.onValueChanged.Add(this, &VariableUIElement::onValueChangedBool);
}

void VariableUIElement::SetUpDate(const std::string& value) {
  // Text that is no date falls back to the earliest one.
  ShowDate(DateTime::Parse(value).value_or(DateTime::Min()));
  In<Label>(Date->Child(1)).SetText(defaultValue);
  In<Button>(Control(kDateButton)).onClick.Add(this, &VariableUIElement::onClickDate);
  In<Button>(Control(kTimeButton)).onClick.Add(this, &VariableUIElement::onClickTime);
  for (const DateControl field : {kSeconds, kMilliseconds})
    In<TextField>(Control(field)).onValueChanged.Add(this, &VariableUIElement::onValueChangedDate);
}

void VariableUIElement::AssignValue(const std::string& value, const std::string& defaultText) {
  // onSelectedToSave calls this for every type, but the text field and its default label serve
  // none of these three.
  if (varType == TypeData::Bool || varType == TypeData::DateTime || varType == TypeData::Null) return;
  // Silent, because this also runs right after an Unstage, and a raised change would run the edit
  // handler again.
  ValueField().SetTextSilently(Tidied(value, varType));
  In<Label>(NoBool->Child(1)).SetText(Tidied(defaultText, varType));
}

void VariableUIElement::markAsChanged(const std::string& text) {
  // Switching on runs onSelectedToSave, which makes the toggle usable and leaves the staged text
  // alone.
  selected->SetOn(true);
  StagedVariables::OfThisRun().Stage(collection, idVariable, text);
}

void VariableUIElement::onSelectedToSave(bool on) {
  // The toggle can be pressed only while it is on. A tester can drop an edit with it, but only an
  // edit switches it on.
  selected->SetInteractable(on);
  if (on) return;
  StagedVariables::OfThisRun().Unstage(idVariable);
  AssignValue(originalValue, defaultValue);
}

void VariableUIElement::onClickDate() {
  const auto picked = [this](DateTime day) {
    ShowDay(day);
    // Called by hand, because new captions on the buttons do not run the field handlers.
    onValueChangedDate();
  };
  DateTimePicker::PickDate(PickerHost(), date, {this, picked});
}

void VariableUIElement::onClickTime() {
  const auto picked = [this](DateTime time) {
    ShowTime(time);
    onValueChangedDate();
  };
  DateTimePicker::PickTime(PickerHost(), date.Hour(), date.Minute(), {this, picked});
}

void VariableUIElement::ShowDay(DateTime moment) {
  // Takes the day from the argument and keeps the time. With 2024-03-05 14:30 held, picking
  // 2025-01-02 gives 2025-01-02 14:30 and the caption 2025-1-2.
  date = moment.Date() + date.TimeOfDay();
  CaptionOf(Control(kDateButton)).SetText(fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day()));
}

void VariableUIElement::ShowTime(DateTime moment) {
  // The other half: the day stays and the time is replaced. 14:05 is captioned 14:5, without
  // padding.
  date = date.Date() + moment.TimeOfDay();
  CaptionOf(Control(kTimeButton)).SetText(fmt::format("{}:{}", date.Hour(), date.Minute()));
}

void VariableUIElement::ShowDate(DateTime moment) {
  ShowDay(moment);
  ShowTime(moment);
  // Both fields are set silently, so showing a date does not count as an edit; callers that mean
  // one report it themselves.
  In<TextField>(Control(kSeconds)).SetTextSilently(std::to_string(moment.Second()));
  In<TextField>(Control(kMilliseconds)).SetTextSilently(std::to_string(moment.Millisecond()));
}

std::string VariableUIElement::DateText() const {
  // Built from what the controls show, so typed seconds count even though the date field does not
  // hold them. Milliseconds are padded on the left: 45 becomes .045, where a bare .45 would mean
  // 450.
  return fmt::format("{} {}:{}.{:0>3}", CaptionOf(Control(kDateButton)).Text(),
                     CaptionOf(Control(kTimeButton)).Text(), In<TextField>(Control(kSeconds)).Text(),
                     In<TextField>(Control(kMilliseconds)).Text());
}

void VariableUIElement::OnClickOption() {
  if (OpenVariable::Is(*this))
    CloseOption();
  else
    OpenOption();
}

void VariableUIElement::OpenOption() { OpenVariable::Unfold(*this, &VariableUIElement::Panel); }
void VariableUIElement::CloseOption() { OpenVariable::Fold(*this, &VariableUIElement::Panel); }

void VariableUIElement::OnClickCopyNoBooleanValue() { Desktop::SetClipboard(ValueField().Text()); }
// Not silent, so the field's change handler runs as it does for typing.
void VariableUIElement::OnClickPasteNoBooleanValue() { ValueField().SetText(Desktop::Clipboard()); }
void VariableUIElement::OnClickCopyNoBooleanDefault() {
  Desktop::SetClipboard(In<Label>(NoBool->Child(1)).Text());
}
void VariableUIElement::OnClickCopyDateValue() { Desktop::SetClipboard(DateText()); }

void VariableUIElement::OnClickPasteDateValue() {
  const std::optional<DateTime> pasted = DateTime::Parse(Desktop::Clipboard());
  // The row keeps its date and nothing is staged.
  if (!pasted) return Log::Warning("The clipboard holds no date.");
  ShowDate(*pasted);
  onValueChangedDate();
}

TextField& VariableUIElement::ValueField() const { return In<TextField>(NoBool->Child(0)); }
// The enum's value is the child's position, so the order of the controls in the template must
// match DateControl.
Node& VariableUIElement::Control(DateControl control) const { return Date->Child(0).Child(control); }
// The picker covers the whole section instead of this row, which must therefore sit somewhere
// below a CheatsUISection.
Node& VariableUIElement::PickerHost() const { return GetNode().GetInParents<CheatsUISection>()->GetNode(); }
