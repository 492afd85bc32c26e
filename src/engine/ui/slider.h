#pragma once

#include "engine/ui/widget.h"

class UiRect;

// A number picked along a track, from left to right. Without a knob or anything that takes the pointer, it is
// a progress bar.
class Slider : public Widget, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);
  Slider() { pressedScale = 1; }

  float Value() const { return value; }
  void SetValue(float newValue);
  void SetValueSilently(float newValue);
  // From 0 to 1.
  float Share() const { return InverseLerp(min, max, value); }
  void SetShare(float share) { SetValue(Lerp(min, max, share)); }
  float Min() const { return min; }
  float Max() const { return max; }
  bool WholeNumbers() const { return wholeNumbers; }
  // Null for a progress bar.
  const UiRect* Knob() const;
  // What a finger slides along: the knob's parent, or else the slider itself.
  const UiRect* Track() const;

  void OnWake() override { SetValueSilently(value); }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  Event<float> onValueChanged;
  // The finger that was working it has lifted.
  Event<float> onPointerUp;

 private:
  void Follow(Vec2 pixel);
  void Show() const;

  float min = 0;
  float max = 1;
  float value = 0;
  bool wholeNumbers = false;
  // Each moves across its parent. A fill that is a filled image has its amount set instead.
  Handle<UiRect> fill;
  Handle<UiRect> knob;
  bool held = false;
};
