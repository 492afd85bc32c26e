/*
 * Flips a flag on an accepted click and shows it by activating the tick; SetOn raises the event
 * only on a change, while waking applies the loaded state silently.
 */
#include "engine/ui/toggle.h"

#include "engine/data/describe.h"

REGISTER_TYPE(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Widget>().Field("isOn", &Toggle::on).Field("tick", &Toggle::tick);
  type.Field("onValueChanged", &Toggle::onValueChanged).Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
  if (on == value) return;
  SetOnSilently(value);
  onValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool value) {
  on = value;
  if (tick) tick->SetActive(on);
}

void Toggle::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) SetOn(!on);
}
