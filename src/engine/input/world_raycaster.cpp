/*
 * Turns a view point into a ray from the camera on the same node, and reports the colliders it
 * pierces in the order in which that camera draws their nodes.
 */
#include "engine/input/world_raycaster.h"

#include <map>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

REGISTER_TYPE(WorldRaycaster);

void WorldRaycaster::Raycast(Vec2 viewPoint, std::vector<RaycastHit>& hits) {
  const Camera* camera = GetNode().Get<Camera>();
  if (!camera || !camera->IsRunning() || camera->target) return;

  const Camera::Ray ray = camera->RayThrough(viewPoint);
  // The ray's hits come nearest first and emplace keeps the first of equal keys, so of two
  // colliders with the same draw order only the nearer is reported.
  std::map<DrawOrder, Physics::RayHit> backToFront;
  for (const Physics::RayHit& hit : Physics::CastRay(ray.origin, ray.direction)) {
    const Node& target = hit.collider->GetNode();
    if (camera->SeesLayer(target.Layer()) && camera->DepthOf(hit.point) <= camera->farClip)
      backToFront.emplace(DrawOrder::Of(target, *camera), hit);
  }

  // Counts from the back: of three hits the front one gets 2.
  int drawOrder = 0;
  for (const auto& [order, hit] : backToFront)
    hits.push_back({.node = hit.collider->GetNode(),
                    .worldPosition = hit.point,
                    .cameraDepth = camera->depth,
                    .drawOrder = drawOrder++,
                    .distance = hit.distance});
}
