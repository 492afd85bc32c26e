#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class Tint;

// Colours the Tint on its node by the time of day, and eases to the next colour as the game clock passes. A
// clear colour hides the node. Dusk is the first and the last light hour of the day.
class DayLook : public Component {
 public:
  static void Describe(Type<DayLook>& type);

  void OnEnable() override;
  void OnUpdate() override;

 private:
  Color ColorNow() const;

  Color day, dusk, night;
  float fadeSeconds = 3;

  Handle<Tint> tint;
  Color from, target;
  float progress = 1;
};
