#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

// What every control shares: it can be turned off, which dims it, and it gives way under a finger. Both show
// only in how its branch is drawn, so its scale and colours stay free for animators.
class Widget : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerExitHandler {
 public:
  static void Describe(Type<Widget>& type);

  // Its own flag.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Running, interactable, and in no group that is not.
  bool IsUsable() const;
  bool IsPressed() const { return pressed; }

  float DrawnScale() const;
  Color Shade() const { return interactable ? Color{} : dimmed; }

  void OnPointerDown(PointerEvent& event) override { SetPressed(Accepts(event)); }
  void OnPointerUp(PointerEvent&) override { SetPressed(false); }
  void OnPointerExit(PointerEvent&) override { SetPressed(false); }
  void OnDisable() override { SetPressed(false); }

 protected:
  bool Accepts(const PointerEvent& event) const { return event.button == MouseButton::Left && IsUsable(); }

  float pressedScale = 0.93f;

 private:
  void SetPressed(bool value);

  bool interactable = true;
  Color dimmed{0.8f, 0.76f, 0.74f, 0.8f};
  bool pressed = false;
  double releasedAt = -1;
};
