#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "framework/save/variable_base.h"

class Label;
class TextField;
class Toggle;

// One variable in the editor, in the form that suits its type: text, toggle or date. An edit is only staged.
class VariableUIElement : public Component {
 public:
  static void Describe(Type<VariableUIElement>& type);

  void Initialize(const VariableBase& variable, bool fullPath, const std::optional<std::string>& staged);
  void markAsChanged(const std::string& text);
  void onSelectedToSave(bool on);
  // Fills the text form, which is no edit. A text that is not of the type is shown as it stands.
  void AssignValue(const std::string& value, const std::string& defaultText);

  void onClickDate();
  void onClickTime();
  void onValueChangedDate() { markAsChanged(DateText()); }
  void onValueChangedBool(bool on) { markAsChanged(on ? "True" : "False"); }
  void onValueChangedNoBool(const std::string& text) { markAsChanged(text); }

  void OnClickOption();
  void OpenOption();
  void CloseOption();
  void OnClickCopyNoBooleanValue();
  void OnClickPasteNoBooleanValue();
  void OnClickCopyNoBooleanDefault();
  void OnClickCopyDateValue();
  void OnClickPasteDateValue();
  void OnCancelEdition() {}

  void OnWake() override;
  void OnEnable() override;

 private:
  using TypeData = PersistentTypeData::TypeData;
  enum DateControl { kDateButton, kTimeButton, kSeconds, kMilliseconds };

  void SetUpText(const std::string& value);
  void SetUpBool(const std::string& value);
  void SetUpDate(const std::string& value);
  void ShowDay(DateTime moment);
  void ShowTime(DateTime moment);
  void ShowDate(DateTime moment);
  std::string DateText() const;
  TextField& ValueField() const;
  Node& Control(DateControl control) const;
  Node& PickerHost() const;

  Handle<Label> title;
  Handle<Label> description;
  // In each form, child 0 holds the value's controls and child 1 the default.
  Handle<Node> NoBool;
  Handle<Node> Date;
  Handle<Node> Bool;
  // What the date and time buttons show.
  DateTime date;
  Handle<Node> Panel;
  // The clipboard buttons in the panel, for each form that has any.
  Handle<Node> textOptions;
  Handle<Node> dateOptions;
  std::string originalValue;
  std::string defaultValue;
  Handle<Toggle> selected;
  TypeData varType = TypeData::Int;
  Guid idVariable;
  std::string collection;
};
