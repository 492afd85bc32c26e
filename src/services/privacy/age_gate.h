#pragma once

#include "engine/core/component.h"

class Slider;
class TextView;

// Asks the player's age with a slider, stores it and hides. Until then the player counts as a minor.
class AgeGate : public Component {
 public:
  static void Describe(Type<AgeGate>& type);

  void SetAge();

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  void ShowAge();

  Handle<TextView> ageTxt;
  Handle<Slider> ageSlider;
  Handle<Node> okButton;
  int ageInt = 0;
};
