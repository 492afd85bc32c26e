/*
 * Keeps a chosen index within a list of options, and shows the list as rows copied from a pattern.
 * A click makes one row per option, turns the popup on and only then measures and places the list.
 * The held rows double as the open flag. Choosing a row closes the list and sets the value, which
 * raises the event only if it changed.
 */
#include "engine/ui/drop_down.h"

#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(DropDown);

void DropDown::Describe(Type<DropDown>& type) {
  type.Base<Widget>().Field("options", &DropDown::options).Field("value", &DropDown::value);
  type.Field("caption", &DropDown::caption).Field("popup", &DropDown::popup).Field("list", &DropDown::list);
  type.Field("longestList", &DropDown::longestList).Field("row", &DropDown::row);
  type.Field("onValueChanged", &DropDown::onValueChanged);
  type.Operation("SetValue", &DropDown::SetValue).Operation("Close", &DropDown::Close);
}

void DropDown::AddOption(std::string option) {
  options.push_back(std::move(option));
  // Refreshes the caption, which would otherwise stay empty when the first option arrives.
  SetValueSilently(value);
}

std::string DropDown::SelectedText() const {
  return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void DropDown::SetValue(int index) {
  const int before = value;
  SetValueSilently(index);
  if (value != before) onValueChanged.Raise(value);
}

void DropDown::SetValueSilently(int index) {
  // With three options, 7 becomes 2 and -4 becomes 0. With none the upper limit is -1, so the max
  // has to come last to give 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (caption) caption->SetText(SelectedText());
}

void DropDown::Open() {
  if (IsOpen() || options.empty() || !IsUsable()) return;
  for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
  popup->SetActive(true);
  PlaceList();
}

void DropDown::Close() {
  if (!IsOpen()) return;
  // The rows are emptied before any is destroyed, so IsOpen is already false if Close is called
  // again meanwhile.
  for (const Handle<Node>& made : std::exchange(rows, {}))
    if (made) made->Destroy();
  if (popup) popup->SetActive(false);
}

void DropDown::OnDisable() {
  Widget::OnDisable();
  Close();
}

void DropDown::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) Open();
}

void DropDown::AddRow(int index) {
  Button& button = Instantiate(*row, row->GetNode().Parent());
  Node& made = button.GetNode();
  made.SetName(options[index]);
  // Searches everything, since the copy of an inactive pattern is not active yet.
  made.GetInChildren<Label>(Search::All)->SetText(options[index]);
  if (Node* tick = made.FindChild("Tick")) tick->SetActive(index == value);
  button.onClick.Add(this, [this, index] {
    Close();
    SetValue(index);
  });
  made.SetActive(true);
  rows.emplace_back(made);
}

// Below the control, but moved up as far as it takes to stay on screen.
void DropDown::PlaceList() const {
  ScrollView& view = *list->GetNode().GetInChildren<ScrollView>();
  // The new rows have to be laid out before the content's height is read.
  Ui::LayOut();
  // The height of the list around its viewport. With 20 of frame, content of 300 gives a list of
  // 320, while 900 is cut to the longest list.
  const float frame = list->Size().y - view.Viewport().Size().y;
  list->SetLength(1, std::min(view.Content().Size().y + frame, longestList));
  // Back to its natural place first, so that the overhang is not measured from an earlier shift.
  list->SetAnimatedOffset(Vec2(0));
  // A bottom edge at -60 view pixels, with a scale factor of 0.5, moves the list up by 120
  // reference pixels.
  list->SetAnimatedOffset({0, std::max(0.f, -list->ScreenBox().min.y) / Canvas::ScaleFactor()});
  view.JumpTo(view.OffsetToCentre(*rows[value]->Get<UiRect>()));
}
