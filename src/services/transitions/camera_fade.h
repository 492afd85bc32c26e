#pragma once

#include "engine/core/component.h"

class Material;

// Goes on the main camera, and has every frame drawn through the fade material.
class CameraFade : public Component {
 public:
  static void Describe(Type<CameraFade>& type);

  // Covers the screen and uncovers it again.
  void Fade();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Material> fadeMaterial;
};
