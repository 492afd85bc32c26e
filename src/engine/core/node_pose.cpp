#include "engine/core/node.h"

void Node::SetLocalPosition(Vec3 value) {
  localPosition = value;
  MarkPoseChanged();
}

void Node::SetLocalRotation(Quat value) {
  localRotation = value;
  MarkPoseChanged();
}

void Node::SetLocalScale(Vec3 value) {
  localScale = value;
  MarkPoseChanged();
}

Quat Node::Rotation() const { return Parent() ? Parent()->Rotation() * localRotation : localRotation; }

Vec3 Node::Scale() const { return Parent() ? Parent()->Scale() * localScale : localScale; }

void Node::SetPosition(Vec3 value) { SetLocalPosition(Parent() ? Parent()->ToLocal(value) : value); }

void Node::SetRotation(Quat value) {
  SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * value : value);
}

// Undoes one node at a time, because a matrix with a zero scale in it has no inverse.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = Parent() ? Parent()->ToLocal(worldPoint) : worldPoint;
  Vec3 point = glm::inverse(localRotation) * (inParent - localPosition);
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
  return point;
}

// A changed node's descendants are always marked too, so there is no need to go further than the first mark.
void Node::MarkPoseChanged() {
  if (poseChanged) return;
  poseChanged = true;
  for (const auto& child : children) child->MarkPoseChanged();
}

void Node::UpdateMatrix() const {
  Mat4 local = localRotation == kNoRotation ? Mat4(1) : glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vec4(localPosition, 1);
  localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
  poseChanged = false;
}
