#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class Collider;

// One column of the totem, which a swipe turns by a quarter. Colliders are flat, so the one that takes its
// presses is on a node that does not turn.
class RotateCylinder : public Component {
 public:
  static void Describe(Type<RotateCylinder>& type);

  // True during a scramble only.
  bool IsRotating() const { return isRotating; }

  void RandomizeColumns();
  // By that many quarters.
  void StartRotation(int direction, float time);
  void ReleaseCollider();
  void SetColliderStatus(bool status);
  // Takes no presses until the next scramble is over, even if it is still turning.
  void Block();

  void OnWake() override;
  void OnUpdate() override;

 private:
  Routine RotateCoroutine(int direction, float time);
  bool IsPointerOver() const;

  float rotationTime = 0.3f;
  float randomRotationTime = 2;
  Handle<Collider> collider;
  bool isRotating = false;
  bool blocked = false;
  // Of the press that is pending.
  std::optional<Vec2> initialPosition;
};
