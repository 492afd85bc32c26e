/*
 * Keeps the stage fitted to the camera and tells where its anchors stand. A placer sets its node's
 * x to a percentage of the width that the main camera sees at the node's depth. The controller
 * finds anchors by alignment, and gives its own position and rotation where there is none. After
 * an update it moves to the distance at which the camera's view is viewHeight high, and has the
 * placers work again if the aspect has changed.
 */
#include "dialogue/stage/n_stage_controller.h"

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "narrative/scenes/n_game_manager.h"
#include "platform/log.h"

REGISTER_TYPE(SetXPositionAspectRatioDependant);
REGISTER_TYPE(NStageController);

void SetXPositionAspectRatioDependant::Describe(Type<SetXPositionAspectRatioDependant>& type) {
  type.Field("screenRange", &SetXPositionAspectRatioDependant::screenRange).Shorthand("screenRange");
  type.Field("useAbsoluteScale", &SetXPositionAspectRatioDependant::useAbsoluteScale);
}

void SetXPositionAspectRatioDependant::OnWake() {
  Place();
  Log::Debug("The screen runs from {} to {}, so {}% is at {}", screenSizePoints[0], screenSizePoints[1],
             screenRange, GetNode().Position().x);
}

void SetXPositionAspectRatioDependant::Place() {
  const Camera* camera = Camera::Main();
  // Without a main camera the node stays where it was authored or last placed.
  if (!camera) return;
  Vec3 position = GetNode().Position();
  // A perspective camera sees more width further away, so both edges are measured at the node's
  // own depth.
  const float depth = camera->DepthOf(position);
  const float left = camera->ScreenToWorld({0, 0}, depth).x;
  const float right = camera->ScreenToWorld({camera->ScreenSize().x, 0}, depth).x;
  screenSizePoints = {left, right};
  // With edges at -8 and 8, a screenRange of 25 gives -8 + 16 / 100 * 25 = -4. 0 is the left edge
  // and 100 the right.
  position.x = left + (right - left) / 100 * static_cast<float>(screenRange);
  GetNode().SetPosition(position);
}

void NStageController::Describe(Type<NStageController>& type) {
  type.Field("positions", &NStageController::positions).Field("viewHeight", &NStageController::viewHeight);
}

NStageController* NStageController::Current() {
  // The world is searched only when the game manager holds no stage of this type.
  auto* managed = dynamic_cast<NStageController*>(NGameManager::StageController().Get());
  return managed ? managed : World::Find<NStageController>();
}

Node* NStageController::Anchor(ScreenAlign align) const {
  // Null both for an alignment without an entry and for an entry that holds no node.
  const Handle<Node>* anchor = positions.Find(align);
  return anchor ? anchor->Get() : nullptr;
}

Vec3 NStageController::GetStagePosition(ScreenAlign align) const {
  const Node* anchor = Anchor(align);
  return (anchor ? *anchor : GetNode()).Position();
}

Quat NStageController::GetStagePositionRotation(ScreenAlign align) const {
  const Node* anchor = Anchor(align);
  return (anchor ? *anchor : GetNode()).Rotation();
}

Vec3 NStageController::GetStagePositionScale(ScreenAlign align) const {
  const Node* anchor = Anchor(align);
  // The scale is the anchor's local one, and a missing anchor gives 1, not the stage's own scale.
  return anchor ? anchor->LocalScale() : Vec3(1);
}

bool NStageController::IsPointUsingAbsoluteScale(ScreenAlign align) const {
  const Node* anchor = Anchor(align);
  const auto* placer = anchor ? anchor->Get<SetXPositionAspectRatioDependant>() : nullptr;
  return placer && placer->UseAbsoluteScale();
}

void NStageController::OnAfterUpdate() {
  const Camera* camera = GetNode().GetInParents<Camera>();
  // A viewHeight of zero or less turns off the fitting and, with it, the placing below.
  if (!camera || viewHeight <= 0) return;
  // The height in view grows in step with the distance, so dividing by the height at distance 1
  // gives the distance wanted: 10 / 1.25 = 8.
  const Vec3 place(0, 0, viewHeight / camera->ViewSizeAt(1).y);
  if (place != GetNode().LocalPosition()) GetNode().SetLocalPosition(place);

  // A desktop window can change its shape long after the anchors woke.
  if (std::exchange(placedForAspect, camera->Aspect()) == camera->Aspect()) return;
  // The stage already stands at its new distance here, which matters because Place() measures the
  // screen's edges at each node's depth.
  for (auto* placer : GetNode().GetAllInChildren<SetXPositionAspectRatioDependant>()) placer->Place();
}
