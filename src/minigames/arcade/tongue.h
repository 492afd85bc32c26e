#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/contact_handler.h"

class Animator;
class BugBehaviour;
class ParticleEmitter;
class SpriteView;
class TongueController;

// The tongue's sticky tip. It must have no children of its own: whatever hangs from it is swallowed.
class TongueCollisions : public Component, public ContactHandler {
 public:
  static void Describe(Type<TongueCollisions>& type);

  void AttachBugToTongue(BugBehaviour& bug);
  void OnOverlapBegin(Collider& other) override;

 private:
  Handle<TongueController> tongueController;
};

// A tongue that swings from side to side, shoots out at a tap, and eats what it brings back.
class TongueController : public Component {
 public:
  static void Describe(Type<TongueController>& type);

  bool IsAttacking() const { return isAttacking; }
  void ExtendTongue();
  void ForceRetreat();

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnAfterUpdate() override;

  Handle<Node> tonguePivot;
  Handle<BugBehaviour> caughtBug;

 private:
  Routine TongueOscilate();
  void ShowShooting(bool shooting);
  void OnExtensionComplete();
  void EvaluateCaughtBug();

  Handle<Node> extendingTongue;
  // One unit long; it is stretched from the pivot to the tip.
  Handle<Node> shaft;
  float maxAngle = 60;
  // In half swings a second.
  float minSpeed = 0, maxSpeed = 0;
  Handle<Animator> characterAnimator;
  Handle<ParticleEmitter> sparkles;
  Handle<Animator> heartHit;
  bool isAttacking = false;
  Handle<TongueCollisions> tongueCollisions;
  std::vector<Handle<SpriteView>> toungueSprites;
};
