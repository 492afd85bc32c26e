#pragma once

#include <array>

#include "dialogue/stage/screen_align.h"
#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/ordered_map.h"

// Keeps a stage anchor at the same share of the screen's width, whatever the window's shape.
class SetXPositionAspectRatioDependant : public Component {
 public:
  static void Describe(Type<SetXPositionAspectRatioDependant>& type);

  void OnWake() override;
  void Place();
  // An actor here takes the anchor's scale, rather than being multiplied by it.
  bool UseAbsoluteScale() const { return useAbsoluteScale; }

 private:
  // In percent from the left edge.
  int screenRange = 0;
  bool useAbsoluteScale = false;
  std::array<float, 2> screenSizePoints{};
};

// The places at which actors stand to speak. It hangs from the camera.
class NStageController : public Component {
 public:
  using PositionNameTransform = OrderedMap<ScreenAlign, Handle<Node>>;

  static void Describe(Type<NStageController>& type);
  // The game manager's, or else any in the scene. May be null.
  static NStageController* Current();

  // A place without an anchor is the stage's own, at scale 1.
  Vec3 GetStagePosition(ScreenAlign align) const;
  Quat GetStagePositionRotation(ScreenAlign align) const;
  Vec3 GetStagePositionScale(ScreenAlign align) const;
  bool IsPointUsingAbsoluteScale(ScreenAlign align) const;

  void OnAfterUpdate() override;

 private:
  Node* Anchor(ScreenAlign align) const;

  PositionNameTransform positions;
  // When set, the stage keeps the distance at which the camera sees this height, so a zoom leaves it alone.
  float viewHeight = 0;
  float placedForAspect = 0;
};
