#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"

// Moves its node in the xy plane at each fixed step, and makes one thing of the colliders on and under that
// node. Moving the node yourself puts the body there. Between steps the node is shown part of the way, up to
// a step behind, so that it moves evenly at any frame rate. Disabling the body brings it to rest.
class Body final : public Component {
 public:
  static void Describe(Type<Body>& type);

  // Acts during the next step only.
  void Push(Vec2 addedForce) { force += addedForce; }
  // Changes the velocity at once, by an impulse.
  void Kick(Vec2 impulse);

  // A kinematic body follows only its velocity and its node: no gravity, force or collision moves it.
  bool kinematic = false;
  float mass = 1;
  float gravityScale = 1;
  // The share of its speed that it keeps in a bounce.
  float bounciness = 0;
  bool fixedRotation = false;
  Vec2 velocity{0};
  // Degrees a second, anticlockwise.
  float spin = 0;

 private:
  friend class PhysicsScene;
  friend class Solver;

  struct Pose {
    Vec2 position{0};
    // Radians turned by the simulation alone.
    float angle = 0;

    bool operator==(const Pose&) const = default;
  };

  void OnEnable() override;
  void OnDisable() override;
  float Mass() const;
  void FollowNode();
  // 0 is the pose before the latest step, and 1 the pose after it.
  void Show(float share);

  Vec2 force{0};
  Pose previous, current, shown;
};
