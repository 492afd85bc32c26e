#pragma once

#include "engine/ui/widget.h"

// Raises its event when tapped anywhere on a graphic of its branch that takes the pointer.
class Button : public Widget, public PointerClickHandler {
 public:
  static void Describe(Type<Button>& type);

  // As a tap would: nothing happens unless it is usable.
  void Click();
  void OnPointerClick(PointerEvent& event) override;

  Event<> onClick;
};
