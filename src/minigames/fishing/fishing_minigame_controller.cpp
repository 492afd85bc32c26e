/*
 * Runs one strike from start to result. The start puts the circle back to its full size and opens
 * the tap area, and each update then shrinks the circle until a tap comes or it gets too small.
 * Both endings go through the same method, which judges the band, plays the outcome and hands the
 * result to the interaction controller. The running flag gates the shrinking as well as the
 * ending, so a strike gives one result.
 */
#include "minigames/fishing/fishing_minigame_controller.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_view.h"
#include "minigames/fishing/fishing_interaction_controller.h"
#include "services/hub/interface_sound.h"

namespace {
// Compared with the length of the whole scale vector, so a uniform scale of about 0.115 on three
// axes already reaches it.
constexpr float kSmallestCircle = 0.2f;
}

REGISTER_TYPE(FishingMinigameController);
REGISTER_TYPE(FishingTapController);

void FishingMinigameController::Describe(Type<FishingMinigameController>& type) {
  using Self = FishingMinigameController;
  type.Field("gameCircle", &Self::gameCircle).Field("targetCircle", &Self::targetCircle);
  type.Field("referenceCenter", &Self::referenceCenter).Field("toleranceDistance", &Self::toleranceDistance);
  type.Field("reductionSpeed", &Self::reductionSpeed).Field("insideColor", &Self::insideColor);
  type.Field("tapController", &Self::tapController);
}

void FishingMinigameController::OnWake() {
  // Kept from waking, as a strike leaves the circle shrunk and the next one needs the full size
  // again.
  initialGameCircleScale = gameCircle->LocalScale();
  tapController->controller = this;
}

void FishingMinigameController::UserInteractionStart() {
  gameCircle->SetLocalScale(initialGameCircleScale);
  tapController->PrepareForUserInteraction(true);
  SetEnableStatus(true);
  TintCircles();
  minigameRunning = true;
}

void FishingMinigameController::SetEnableStatus(bool shown) {
  for (const Handle<Node>& part : {gameCircle, referenceCenter, targetCircle}) part->SetActive(shown);
}

bool FishingMinigameController::IsInsideBand() const {
  const Vec3 target = targetCircle->LocalScale();
  const float size = glm::length(gameCircle->LocalScale());
  // The tolerance comes off each axis before the length is taken. With a target of (1, 1, 1) and a
  // tolerance of 0.1, the band runs from about 1.56 to 1.73, both ends included.
  return glm::length(target - toleranceDistance) <= size && size <= glm::length(target);
}

void FishingMinigameController::TintCircles() {
  const Color tint = IsInsideBand() ? insideColor : Color();
  for (const Handle<Node>& circle : {gameCircle, targetCircle}) circle->Get<SpriteView>()->SetColor(tint);
}

void FishingMinigameController::OnUpdate() {
  if (!minigameRunning) return;
  // A long frame must not carry it through zero, from where it would grow for ever.
  gameCircle->SetLocalScale(
      glm::max(gameCircle->LocalScale() - reductionSpeed * FrameTime::Delta(), Vec3(0)));
  TintCircles();
  if (glm::length(gameCircle->LocalScale()) <= kSmallestCircle) OnWarningTap();
}

void FishingMinigameController::OnWarningTap() {
  if (!minigameRunning) return;
  minigameRunning = false;
  tapController->PrepareForUserInteraction(false);
  Animator& animator = *GetNode().Get<Animator>();
  // A strike that runs out is judged like a tap, so it is a miss as long as the band lies above
  // kSmallestCircle.
  const bool caught = IsInsideBand();
  if (caught) {
    animator.Play("1029_Success");
    animator.Replay("1029_UI_ButtonPress");
    PlayInterfaceSound("FISHING big water bloop");
    PlayInterfaceSound("FISHING Fish Fanfare");
  } else {
    animator.Play("1029_Fail");
    PlayInterfaceSound("FISHING pole back");
  }
  interactionController->OnUserInteractionEnds(caught);
}

void FishingTapController::PrepareForUserInteraction(bool ready) {
  GetNode().Get<BoxCollider>()->SetEnabled(ready);
}
