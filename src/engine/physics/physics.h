#pragma once

#include <vector>

#include "engine/core/geometry.h"

class Collider;
class Node;

// Questions about the running colliders, triggers included. The answers hold for this very moment: they need
// no fixed step to have passed.
namespace Physics {

inline constexpr Vec2 kGravity{0, -9.81f};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  float distance = 0;
};

// At any z.
std::vector<Collider*> CollidersAt(Vec2 worldPoint);
// Where a ray through space pierces colliders, each lying flat at its own z; the nearest first.
std::vector<RayHit> CastRay(Vec3 origin, Vec3 direction);

// Collider::ForgetMotion for everything on and under the node.
void ForgetMotion(const Node& node);

}  // namespace Physics
