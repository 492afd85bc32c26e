/*
 * Leads both taps and direct Click calls through the same usability check before the event is
 * raised.
 */
#include "engine/ui/button.h"

#include "engine/data/describe.h"

REGISTER_TYPE(Button);

void Button::Describe(Type<Button>& type) {
  type.Base<Widget>()
      .Field("onClick", &Button::onClick)
      .Shorthand("onClick")
      .Operation("Click", &Button::Click);
}

void Button::Click() {
  if (IsUsable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEvent& event) {
  if (Accepts(event)) Click();
}
