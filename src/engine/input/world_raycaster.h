#pragma once

#include "engine/core/component.h"
#include "engine/input/raycaster.h"

// Goes on a camera's node, and lets pointers hit the colliders that this camera sees. What it draws in front
// is hit first.
class WorldRaycaster final : public Component, public Raycaster {
 public:
  void Raycast(Vec2 viewPoint, std::vector<RaycastHit>& hits) override;

 private:
  void OnWake() override { JoinRaycasts(); }
};
