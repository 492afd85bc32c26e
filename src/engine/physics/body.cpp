/*
 * Carries poses between the node and the simulation. FollowNode takes over moves made from
 * outside, and Show then places the node between the previous and current poses. The shown pose
 * links the two: a node that is not where Show left it was moved by something else.
 */
#include "engine/physics/body.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "platform/run_state.h"

REGISTER_TYPE(Body);

namespace {

constexpr float kLeastMass = 1e-4f;

// Negative under a mirroring parent, and 0 under one that is scaled to nothing.
float ParentAreaScale(const Node& node) {
  return node.Parent() ? glm::determinant(glm::mat2(node.Parent()->LocalToWorld())) : 1;
}

}  // namespace

void Body::Describe(Type<Body>& type) {
  type.Field("kinematic", &Body::kinematic)
      .Field("mass", &Body::mass)
      .Field("gravityScale", &Body::gravityScale);
  type.Field("bounciness", &Body::bounciness).Field("fixedRotation", &Body::fixedRotation);
  type.Field("velocity", &Body::velocity).Field("spin", &Body::spin);
}

void Body::Kick(Vec2 impulse) {
  if (!kinematic) velocity += impulse / Mass();
}

float Body::Mass() const { return std::max(mass, kLeastMass); }

void Body::OnEnable() {
  RunState<PhysicsScene>().bodies.push_back(this);
  // All three poses start equal, with angle 0, so the node's own rotation is kept and later turns
  // are added to it.
  previous = current = shown = {.position = GetNode().Position()};
}

void Body::OnDisable() {
  std::erase(RunState<PhysicsScene>().bodies, this);
  velocity = force = Vec2(0);
  spin = 0;
}

// Axis by axis, so that steering along x every frame does not slow a fall.
void Body::FollowNode() {
  const Vec2 position = GetNode().Position();
  if (position == shown.position) return;
  // With shown at (3, 5) and the node now at (4, 5), only x jumps to 4, and y goes on between its
  // two poses.
  for (int axis = 0; axis < 2; ++axis)
    if (position[axis] != shown.position[axis])
      previous.position[axis] = current.position[axis] = position[axis];
  shown.position = position;
  // A dynamic body's jump has no way to sweep. A kinematic one's does, so its triggers can still
  // notice what it passed.
  if (!kinematic) Physics::ForgetMotion(GetNode());
}

void Body::Show(float share) {
  FollowNode();
  const Pose pose{Lerp(previous.position, current.position, share),
                  Lerp(previous.angle, current.angle, share)};
  Node& self = GetNode();
  const float areaScale = ParentAreaScale(self);
  if (pose == shown || areaScale == 0) return;

  if (pose.position != shown.position) self.SetPosition(Vec3(pose.position, self.Position().z));
  if (pose.angle != shown.angle) {
    // Adds only the change since the last showing. Under a mirroring parent a local turn looks
    // reversed in the world, so its sign is flipped.
    const Quat turn = glm::angleAxis((pose.angle - shown.angle) * glm::sign(areaScale), Vec3(0, 0, 1));
    self.SetLocalRotation(glm::normalize(turn * self.LocalRotation()));
  }
  // Read back, because rounding must not look like somebody moving the node.
  shown = {self.Position(), pose.angle};
}
