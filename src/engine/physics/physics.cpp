/*
 * Answers queries by testing each of the scene's enabled colliders against its present outline.
 */
#include "engine/physics/physics.h"

#include "engine/core/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "platform/run_state.h"

std::vector<Collider*> Physics::CollidersAt(Vec2 worldPoint) {
  std::vector<Collider*> found;
  for (Collider* collider : RunState<PhysicsScene>().colliders)
    if (collider->Contains(worldPoint)) found.push_back(collider);
  return found;
}

std::vector<Physics::RayHit> Physics::CastRay(Vec3 origin, Vec3 direction) {
  std::vector<RayHit> hits;
  // Such a ray runs along the planes that colliders lie in and crosses none.
  if (direction.z == 0) return hits;
  direction = glm::normalize(direction);
  for (Collider* collider : RunState<PhysicsScene>().colliders) {
    // From z -10 straight towards a collider at z 0 this is 10. A negative result lies behind the
    // origin and is dropped.
    const float distance = (collider->WorldCentre().z - origin.z) / direction.z;
    const Vec3 point = origin + direction * distance;
    if (distance >= 0 && collider->Contains(point)) hits.push_back({collider, point, distance});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

void Physics::ForgetMotion(const Node& node) {
  for (Collider* collider : node.GetAllInChildren<Collider>()) collider->ForgetMotion();
}
