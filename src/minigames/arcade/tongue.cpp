/*
 * Runs a game in which a swinging tongue is shot at bugs. A tap in OnUpdate starts a motion out
 * and back, during which TongueCollisions reacts to what the tip overlaps: it may hang a bug from
 * the tip and call for an early retreat. When the motion ends, OnExtensionComplete judges the bug,
 * empties the tip and clears isAttacking. That flag holds the swing still, blocks a second shot
 * and lets overlaps count.
 */
#include "minigames/arcade/tongue.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_view.h"
#include "engine/ui/button.h"
#include "minigames/arcade/arcade_services.h"
#include "minigames/arcade/butterfly_eater.h"
#include "minigames/arcade/elements.h"
#include "minigames/arcade/minigame_manager.h"
#include "utility/tween/motion.h"

namespace {

constexpr Vec3 kRest{0, 0.75f, 0};
constexpr Vec3 kFullReach{0, 7, 0};
constexpr int kBugPoints = 25;

// Looks up through the parents of whatever is hit, so a tap on a picture or label inside a button
// counts as the button's. With nothing under the pointer the node is null and the tap is free to
// shoot.
bool IsPointerOnButton() {
  const RaycastHit hit = EventSystem::RaycastFirst(Input::MousePosition());
  return hit.node && hit.node->GetInParents<Button>();
}

}  // namespace

REGISTER_TYPE(TongueCollisions);
REGISTER_TYPE(TongueController);

void TongueCollisions::Describe(Type<TongueCollisions>& type) {
  type.Field("tongueController", &TongueCollisions::tongueController);
}

void TongueCollisions::OnOverlapBegin(Collider& other) {
  // A child on the tip means a bug is already caught, so one shot brings back one bug at most.
  // Overlaps while the tongue merely swings are ignored too.
  if (!tongueController->IsAttacking() || GetNode().ChildCount() > 0) return;
  auto* bug = other.GetNode().GetInParents<BugBehaviour>();
  if (bug && NameHas(other, "Bug")) {
    MinigameManager::Instance()->FreezeFrame(0.15f);
    tongueController->ForceRetreat();
    AttachBugToTongue(*bug);
  } else if (NameHas(other, "Bump")) {
    tongueController->ForceRetreat();
    MinigameManager::Instance()->CameraShake(Vec3(1), 0.15f, 0.1f);
  }
  if (NameHas(other, "Border")) tongueController->ForceRetreat();
}

void TongueCollisions::AttachBugToTongue(BugBehaviour& bug) {
  tongueController->caughtBug = bug;
  bug.Freeze();
  bug.GetNode().SetParent(&GetNode());
  bug.GetNode().SetLocalPosition(Vec3(0));
}

void TongueController::Describe(Type<TongueController>& type) {
  using Self = TongueController;
  type.Field("tonguePivot", &Self::tonguePivot).Field("extendingTongue", &Self::extendingTongue);
  type.Field("shaft", &Self::shaft).Field("maxAngle", &Self::maxAngle);
  type.Field("minSpeed", &Self::minSpeed).Field("maxSpeed", &Self::maxSpeed);
  type.Field("characterAnimator", &Self::characterAnimator).Field("sparkles", &Self::sparkles);
  type.Field("heartHit", &Self::heartHit);
}

void TongueController::OnFirstFrame() {
  tongueCollisions = tonguePivot->GetInChildren<TongueCollisions>();
  for (SpriteView* sprite : tonguePivot->GetAllInChildren<SpriteView>()) toungueSprites.push_back(sprite);
  ShowShooting(false);
  Start(TongueOscilate());
}

void TongueController::OnUpdate() {
  // A shot's freeze frame would set a paused game moving.
  const bool playing = OpenGame().IsRunning() && FrameTime::Scale() > 0;
  if (playing && Input::WasPressed(MouseButton::Left) && !isAttacking && !IsPointerOnButton()) ExtendTongue();
}

// The shaft is one unit long, so its scale is simply the tip's height: 0.75 at rest and 7 at full
// reach.
void TongueController::OnAfterUpdate() { shaft->SetLocalScale({1, extendingTongue->LocalPosition().y, 1}); }

Routine TongueController::TongueOscilate() {
  float phase = 0;
  float direction = 1;
  while (true) {
    if (!isAttacking) {
      // The phase runs from 0 to 1 and back. With a maxAngle of 60, a phase of 0.25 is an angle of
      // -30. It stands still during a shot, so the tongue keeps its aim and then swings on from
      // there.
      phase += direction * FrameTime::Delta() * Lerp(minSpeed, maxSpeed, OpenGame().Difficulty());
      // The direction is set outright, not negated: a frame that overshoots the end cannot flip it
      // twice and leave the swing stuck there.
      if (phase >= 1) direction = -1;
      if (phase <= 0) direction = 1;
      tonguePivot->SetLocalEuler({0, 0, Lerp(-maxAngle, maxAngle, phase)});
    }
    co_await NextFrame();
  }
}

void TongueController::ShowShooting(bool shooting) {
  characterAnimator->SetFlag("shooting", shooting);
  for (const auto& sprite : toungueSprites) sprite->SetAlpha(shooting ? 1 : 0.5f);
}

void TongueController::ExtendTongue() {
  Arcade::PlaySound("ZH SFX LICK");
  ShowShooting(true);
  isAttacking = true;
  MinigameManager::Instance()->FreezeFrame(0.05f);
  // The path includes the way back, so a shot that touches nothing still ends in
  // OnExtensionComplete after 1.5 seconds.
  Motion::MoveAlongLocal(*extendingTongue, {kRest, kFullReach, kRest}, 1.5f,
                         {.name = "Extend", .then = {this, &TongueController::OnExtensionComplete}});
}

void TongueController::ForceRetreat() {
  Motion::MoveToLocal(*extendingTongue, kRest, 0.15f,
                      {.then = {this, &TongueController::OnExtensionComplete}});
}

void TongueController::OnExtensionComplete() {
  ShowShooting(false);
  // A run that ended meanwhile has put the bug away.
  if (caughtBug && caughtBug->IsRunning()) EvaluateCaughtBug();
  caughtBug = nullptr;
  for (Node* child : tongueCollisions->GetNode().Children()) {
    // Unparenting leaves the tip childless, which OnOverlapBegin needs before it will take another
    // bug.
    child->SetParent(nullptr);
    child->Get<PooledObject>()->Despawn();
  }
  isAttacking = false;
}

void TongueController::EvaluateCaughtBug() {
  // The name decides the outcome, and "Bad" is tested first: such a bug costs a fail and returns
  // before the eating animation and the points.
  if (NameHas(*caughtBug, "Bad")) {
    heartHit->Trigger("hit");
    characterAnimator->Trigger("hurt");
    OpenGame().AddFail(1);
    MinigameManager::Instance()->CameraShake(Vec3(1), 0.25f, 0.15f);
    return;
  }
  characterAnimator->Trigger("eat");
  if (NameHas(*caughtBug, "Win")) {
    sparkles->Play();
    OpenGame().AddWin(1);
    OpenGame().AddScore(tonguePivot->Position(), Arcade::kWinPoints);
  } else {
    Arcade::PlaySound("Gulp");
    OpenGame().AddScore(tonguePivot->Position(), kBugPoints);
  }
}
