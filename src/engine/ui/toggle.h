#pragma once

#include "engine/ui/widget.h"

// A box that a tap ticks or clears.
class Toggle : public Widget, public PointerClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return on; }
  void SetOn(bool value);
  void SetOnSilently(bool value);

  void OnWake() override { SetOnSilently(on); }
  void OnPointerClick(PointerEvent& event) override;

  Event<bool> onValueChanged;

 private:
  bool on = false;
  // Active while it is on.
  Handle<Node> tick;
};
