/*
 * Turns the animator off shortly after opening, and back on before a close or a save.
 */
#include "game/diary/diary_popup.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"

REGISTER_TYPE(DiaryPopup);

void DiaryPopup::Describe(Type<DiaryPopup>& type) { type.Base<ModalWithClosePopup>(); }

void DiaryPopup::OnOpenAnimationEnds() {
  ModalWithClosePopup::OnOpenAnimationEnds();
  if (animator && GetNode().IsActiveInTree()) Start(RestAnimator());
}

Routine DiaryPopup::RestAnimator() {
  // A close can begin during this wait, hence the test after it.
  co_await Seconds(0.1);
  // A close that began meanwhile needs the animator to finish.
  if (!animating && !IsMeantToBeHidden()) animator->SetEnabled(false);
}

void DiaryPopup::Close() {
  // Must come before the base class starts closing, which needs the animator.
  if (animator) animator->SetEnabled(true);
  ModalWithClosePopup::Close();
}

void DiaryPopup::Save() {
  if (animator) animator->SetEnabled(true);
  ModalWithClosePopup::Save();
}
