/*
 * Works on the parts of an activity through handles set in its data, and skips a handle that is
 * empty.
 */
#include "dialogue/activity/scripted_props.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "platform/log.h"

REGISTER_TYPE(AnimationActions);
REGISTER_TYPE(BlockRadioNoise);

void AnimationActions::Describe(Type<AnimationActions>& type) {
  type.Field("animator", &AnimationActions::animator).Field("looping", &AnimationActions::looping);
  // Operations are found by this text, so its spelling has to stay as clips have it.
  type.Operation("FinisiAnimation", &AnimationActions::FinisiAnimation);
}

void AnimationActions::FinisiAnimation() {
  Log::Info("-- FINISH ANIMATION --");
  // Raises a flag and leaves it to the animator's own states to leave the loop.
  if (animator) animator->SetFlag("EndAnimation", true);
}

void BlockRadioNoise::Describe(Type<BlockRadioNoise>& type) {
  type.Field("bubble", &BlockRadioNoise::bubble).Field("collider", &BlockRadioNoise::collider);
  type.Field("animator", &BlockRadioNoise::animator).Operation("BlockRadio", &BlockRadioNoise::BlockRadio);
}

void BlockRadioNoise::BlockRadio(bool onlyCollider) {
  if (!onlyCollider) {
    if (animator) animator->SetEnabled(false);
    if (bubble) bubble->SetActive(false);
  }
  // Done in both cases, so the taps stop even when the bubble and animation stay.
  if (collider) collider->SetEnabled(false);
}
