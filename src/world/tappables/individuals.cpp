/*
 * Turns presses on single objects into reports to the group that owns them. The group first calls
 * Configure, which hands over the group, an index and a reward; until then a press does nothing.
 * Each kind then counts its taps in its own way, starts every tap with BeginTap, and passes the
 * index and reward back through the base OnPointerDown when the tap counts.
 */
#include "world/tappables/individuals.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_view.h"
#include "world/tappables/interaction_scene_object_data.h"

REGISTER_TYPE(SimpleInteractionIndividual);
REGISTER_TYPE(RandomAppearInteractionIndividual);
REGISTER_TYPE(RandomRewardInteractionIndividual);

void InteractionIndividualBase::Describe(Type<InteractionIndividualBase>& type) {
  using Self = InteractionIndividualBase;
  type.Field("interactionCollider", &Self::interactionCollider)
      .Field("rewardSprite", &Self::rewardSprite)
      .Field("overrideRewardSprite", &Self::overrideRewardSprite)
      .Field("childHasAnimator", &Self::childHasAnimator)
      .Field("animator", &Self::animator);
}

Collider* InteractionIndividualBase::InteractionCollider() const {
  // A collider set in the data goes first; otherwise the one on the node itself is used, which may
  // be null.
  return interactionCollider ? interactionCollider.Get() : GetNode().Get<Collider>();
}

void InteractionIndividualBase::Bind(Group& group, int index, const TappableReward& reward) {
  controller = &group;
  individualIndex = index;
  curRewardItem = reward;
  // Looked up once and then kept, so configuring again does not search again. An animator set in
  // the data is never replaced.
  if (!animator)
    animator = childHasAnimator ? GetNode().GetInChildren<Animator>() : GetNode().Get<Animator>();
}

void InteractionIndividualBase::Configure(Group& group, int state, int index, const TappableReward& reward) {
  Bind(group, index, reward);
  // Sets the node both ways, so an individual that was hidden comes back when its state is present
  // again.
  GetNode().SetActive(state != InteractionIndividual::kAbsent);
  if (rewardSprite && overrideRewardSprite && reward.icon) rewardSprite->SetSprite(reward.icon);
}

// Takes no state and so never hides or shows the node. It also sets the icon without asking
// overrideRewardSprite.
void InteractionIndividualBase::Configure(Group& group, int index, const TappableReward& reward) {
  Bind(group, index, reward);
  if (rewardSprite && reward.icon) rewardSprite->SetSprite(reward.icon);
}

void InteractionIndividualBase::OnPointerDown(PointerEvent&) {
  if (controller) controller->OnIndividualTap(individualIndex, curRewardItem);
}

// Uses the controller unchecked, so callers must have tested it. The name of the node that was
// hit, or else of this one, serves as the name of the script block to call.
void InteractionIndividualBase::BeginTap(const PointerEvent& event) {
  const Node& tapped = event.currentHit ? *event.currentHit.node : GetNode();
  controller->CheckFlowchartToOverrideAcitvityAndCallIt(tapped.Name());
  controller->PlaySFX();
}

void InteractionIndividualBase::Animate(std::string_view trigger) {
  if (animator) animator->Trigger(trigger);
}

void InteractionIndividualBase::SetTappable(bool value) {
  if (auto* collider = GetNode().Get<Collider>()) collider->SetEnabled(value);
}

// Tapping is switched off before the report, so that one individual is not counted twice. The call
// names the base class on purpose: a plain OnPointerDown would go to the override that called
// this, and start the tap over.
void InteractionIndividualBase::PuffAndReport(PointerEvent& event) {
  Animate("puff");
  SetTappable(false);
  InteractionIndividualBase::OnPointerDown(event);
}

void SimpleInteractionIndividual::Describe(Type<SimpleInteractionIndividual>& type) {
  type.Base<InteractionIndividualBase>();
  type.Field("interactionsNumber", &SimpleInteractionIndividual::interactionsNumber);
}

void SimpleInteractionIndividual::OnPointerDown(PointerEvent& event) {
  if (!controller) return;
  BeginTap(event);
  // With interactionsNumber at 3, taps 1 and 2 give particles and a shake, and tap 3 gives the
  // puff without particles. At 1 the first tap is already the last.
  if (++interactionsCount >= interactionsNumber) return PuffAndReport(event);
  controller->PlayParticle(event.position);
  Animate("shake");
}

void RandomAppearInteractionIndividual::Describe(Type<RandomAppearInteractionIndividual>& type) {
  type.Base<InteractionIndividualBase>();
  type.Field("interactionsNumber", &RandomAppearInteractionIndividual::interactionsNumber);
}

// A group may be shuffled and configured twice in one visit, so this must also undo an absence.
void RandomAppearInteractionIndividual::Configure(Group& group, int state, int index,
                                                  const TappableReward& reward) {
  InteractionIndividualBase::Configure(group, state, index, reward);
  // The puff has disabled the collider, and activating the node does not enable it again, so that
  // is done here.
  SetTappable(state != InteractionIndividual::kAbsent);
}

void RandomAppearInteractionIndividual::OnPointerDown(PointerEvent& event) {
  if (!controller) return;
  BeginTap(event);
  // Earlier taps still call the script and play the sound, but show nothing.
  if (++interactionsCount < interactionsNumber) return;
  controller->PlayParticle(event.position);
  PuffAndReport(event);
}

void RandomRewardInteractionIndividual::Configure(Group& group, int state, int index,
                                                  const TappableReward& reward) {
  // Picks the overload without a state, so that the individual stays visible after it has paid
  // out.
  InteractionIndividualBase::Configure(group, index, reward);
  // True means that the counting tap is already spent, so an absent state from the record carries
  // over to a later visit.
  firstTap = state == InteractionIndividual::kAbsent;
}

void RandomRewardInteractionIndividual::OnPointerDown(PointerEvent& event) {
  if (!controller) return;
  BeginTap(event);
  controller->PlayParticle(event.position);
  Animate("shake");
  if (firstTap) return;
  // Set before the report, so that later taps end at the check above with just the shake and
  // particles.
  firstTap = true;
  InteractionIndividualBase::OnPointerDown(event);
}
