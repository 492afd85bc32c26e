#pragma once

#include <vector>

#include "engine/input/pointer_event.h"

// A second base for a component that can say what lies under a point of the view: a canvas, or a camera's
// world.
class Raycaster {
 public:
  virtual ~Raycaster() = default;

  // Appends its hits with their ranks filled in. Hits of equal rank keep this order, the front one first.
  virtual void Raycast(Vec2 viewPoint, std::vector<RaycastHit>& hits) = 0;

  // Over every running raycaster, front to back.
  static std::vector<RaycastHit> CastAll(Vec2 viewPoint);

 protected:
  // Call on waking or enabling. From then on it is asked whenever it is running.
  void JoinRaycasts();
};
