#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

class Button;
class Label;
class UiRect;

// Shows one of its options, and a list of them all when tapped.
class DropDown : public Widget, public PointerClickHandler {
 public:
  static void Describe(Type<DropDown>& type);
  DropDown() { pressedScale = 0.98f; }

  const std::vector<std::string>& Options() const { return options; }
  void AddOption(std::string option);

  int Value() const { return value; }
  // Empty when there are no options.
  std::string SelectedText() const;
  void SetValue(int index);
  void SetValueSilently(int index);

  bool IsOpen() const { return !rows.empty(); }
  void Open();
  void Close();

  void OnWake() override { SetValueSilently(value); }
  void OnDisable() override;
  void OnPointerClick(PointerEvent& event) override;

  Event<int> onValueChanged;

 private:
  void AddRow(int index);
  void PlaceList() const;

  std::vector<std::string> options;
  int value = 0;
  Handle<Label> caption;
  // Active while it is open.
  Handle<Node> popup;
  // In the popup, with a scroll view; no taller than the longest list.
  Handle<UiRect> list;
  float longestList = 720;
  // An inactive pattern with a label. Its child "Tick" marks the chosen option.
  Handle<Button> row;
  std::vector<Handle<Node>> rows;
};
