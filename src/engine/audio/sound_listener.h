#pragma once

#include "engine/core/component.h"

// The ears of the scene, usually on the camera. Sources with a spatial blend are heard from here.
class SoundListener : public Component {
 public:
  // The one that has been running longest, or null.
  static SoundListener* Current();

  void OnEnable() override;
  void OnDisable() override;
};
