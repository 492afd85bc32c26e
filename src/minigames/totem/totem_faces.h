#pragma once

#include <vector>

#include "engine/core/component.h"

// A carved side of a column. Sprites have two sides and no light, so it darkens its own as it turns, and
// hides it while it faces away.
class FaceProperties : public Component {
 public:
  void OnAfterUpdate() override;

  // The evaluator has counted it.
  bool isEvaluated = false;
};

// Shuffles the four faces of a column, once.
class SetCylinderFaces : public Component {
 public:
  static void Describe(Type<SetCylinderFaces>& type);

  void ResetFaces();
  void OnFirstFrame() override;

  std::vector<Handle<FaceProperties>> sides;
};
