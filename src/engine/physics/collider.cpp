/*
 * Lists colliders in the run's PhysicsScene while they are enabled, and works out their shapes in
 * the world. Outlines are computed from the node's transform at each call, so a query sees a move
 * at once.
 */
#include "engine/physics/collider.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_scene.h"
#include "platform/run_state.h"

REGISTER_TYPE(Collider);
REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(CircleCollider);

void Collider::Describe(Type<Collider>& type) {
  type.Field("offset", &Collider::offset).Field("isTrigger", &Collider::isTrigger);
}

Vec3 Collider::WorldCentre() const { return GetNode().ToWorld(Vec3(offset, 0)); }

// Starts at the collider's own node and skips bodies that are not running, so disabling the nearer
// of two hands the collider to the one above it.
Body* Collider::FindBody() const {
  for (const Node* above = &GetNode(); above; above = above->Parent())
    if (Body* body = above->Get<Body>(); body && body->IsRunning()) return body;
  return nullptr;
}

void Collider::OnEnable() {
  PhysicsScene& scene = RunState<PhysicsScene>();
  scene.colliders.push_back(this);
  // The counter is shared by the scene's colliders, so Contact can use these numbers to tell one
  // activation from another.
  activation = ++scene.activations;
  ForgetMotion();
}

void Collider::OnDisable() { std::erase(RunState<PhysicsScene>().colliders, this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

Outline BoxCollider::WorldOutline() const {
  const auto corner = [&](float x, float y) {
    return Vec2(GetNode().ToWorld(Vec3(offset + size * Vec2(x, y), 0)));
  };
  return {.corners = {corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)}};
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
  type.Base<Collider>().Field("radius", &CircleCollider::radius);
}

Outline CircleCollider::WorldOutline() const {
  const Mat4& toWorld = GetNode().LocalToWorld();
  // Scaled by 2 and 3, a radius of 0.5 becomes 1.5.
  const float scale = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
  return Outline::Circle(WorldCentre(), radius * scale);
}
