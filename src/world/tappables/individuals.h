#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "world/tappables/tappable_reward.h"

class Animator;
class Collider;
class SpriteView;

// A group, as the things in it see it.
class IMultiInteractionSceneObjectBase {
 public:
  virtual ~IMultiInteractionSceneObjectBase() = default;

  virtual void OnIndividualTap(int individualIndex, const TappableReward& reward) = 0;
  virtual void PlayParticle(Vec2 position) = 0;
  virtual void PlaySFX() = 0;
  virtual void CheckFlowchartToOverrideAcitvityAndCallIt(const std::string& blockToCall) = 0;
};

// One small thing to pick up. It answers the press itself, whatever else is going on. It must sit under its
// group, which therefore outlives it.
class InteractionIndividualBase : public Component, public PointerDownHandler {
 public:
  using Group = IMultiInteractionSceneObjectBase;
  static void Describe(Type<InteractionIndividualBase>& type);

  // Hides it when the state is absent.
  virtual void Configure(Group& group, int state, int index, const TappableReward& reward);
  void Configure(Group& group, int index, const TappableReward& reward);

  Group* GetController() const { return controller; }
  Collider* InteractionCollider() const;

  // Reports to the group.
  void OnPointerDown(PointerEvent& event) override;

 protected:
  InteractionIndividualBase() = default;

  // The script and the sound that every tap begins with.
  void BeginTap(const PointerEvent& event);
  void Animate(std::string_view trigger);
  void SetTappable(bool value);
  void PuffAndReport(PointerEvent& event);

  Group* controller = nullptr;

 private:
  void Bind(Group& group, int index, const TappableReward& reward);

  Handle<Collider> interactionCollider;
  Handle<SpriteView> rewardSprite;
  bool overrideRewardSprite = true;
  bool childHasAnimator = false;
  Handle<Animator> animator;

  int individualIndex = 0;
  TappableReward curRewardItem;
};

// Shakes until it has been tapped often enough, then goes in a puff.
class SimpleInteractionIndividual : public InteractionIndividualBase {
 public:
  static void Describe(Type<SimpleInteractionIndividual>& type);
  void OnPointerDown(PointerEvent& event) override;

 private:
  int interactionsNumber = 1;
  int interactionsCount = 0;
};

// Gives no sign until its last tap, then goes in a puff.
class RandomAppearInteractionIndividual : public InteractionIndividualBase {
 public:
  static void Describe(Type<RandomAppearInteractionIndividual>& type);
  void Configure(Group& group, int state, int index, const TappableReward& reward) override;
  void OnPointerDown(PointerEvent& event) override;

 private:
  int interactionsNumber = 1;
  int interactionsCount = 0;
};

// Stays, and shakes at every tap. Only the first one counts.
class RandomRewardInteractionIndividual : public InteractionIndividualBase {
 public:
  void Configure(Group& group, int state, int index, const TappableReward& reward) override;
  void OnPointerDown(PointerEvent& event) override;

 private:
  bool firstTap = false;
};
