/*
 * Plays a curtain's animation states by name, and does nothing when no Animator is assigned or
 * found.
 */
#include "services/popups/curtain_object.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"

REGISTER_TYPE(CurtainObject);

void CurtainObject::Describe(Type<CurtainObject>& type) {
  type.Base<NavigationItem>().Field("curtainAnimation", &CurtainObject::curtainAnimation);
  type.Operation("RunAnimation", &CurtainObject::RunAnimation);
  type.Operation("EnterExitOnTime", &CurtainObject::EnterExitOnTime);
  type.Operation("AnimationEnded", &CurtainObject::AnimationEnded);
}

// Called before each play as well as on the first frame, so a curtain can run earlier than that.
void CurtainObject::FindAnimator() {
  if (!curtainAnimation) curtainAnimation = GetNode().GetInChildren<Animator>();
}

void CurtainObject::RunAnimation(const std::string& stateName) {
  FindAnimator();
  if (curtainAnimation) curtainAnimation->Play(stateName);
}

// The seconds count from the start of Enter: with 2, Exit starts two seconds after Enter did.
void CurtainObject::EnterExitOnTime(float seconds) {
  RunAnimation("Enter");
  After(seconds, [this] { RunAnimation("Exit"); });
}
