#pragma once

#include "engine/core/geometry.h"

class FocusSettings;

// A second base for a component that the camera can focus on, such as an activity.
class FocusTarget {
 public:
  virtual ~FocusTarget() = default;
  virtual Vec3 FocusPosition() const = 0;
  virtual const FocusSettings& GetFocusSettings() const = 0;
};
