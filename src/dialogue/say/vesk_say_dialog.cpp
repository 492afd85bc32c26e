/*
 * Drives the say window's animator and decides when the window goes away. UpdateAlpha moves
 * fadingValue towards the target, and the window counts as closing once both have reached zero.
 * With a fade time and an animator, "close" then plays, and FinishClosing hides the node unless
 * the writer is busy. Otherwise the node is hidden at once. A target that rises again during the
 * closing brings back "open".
 */
#include "dialogue/say/vesk_say_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "narrative/activities/n_actor_activity_controller.h"

REGISTER_TYPE(VeskSayDialog);

void VeskSayDialog::Describe(Type<VeskSayDialog>& type) {
  type.Base<SayDialog>();
  type.Field("characterNameBackground", &VeskSayDialog::characterNameBackground);
  type.Field("UIAnimator", &VeskSayDialog::UIAnimator);
  type.Operation("FinishClosing", &VeskSayDialog::FinishClosing);
}

void VeskSayDialog::OnWake() {
  SayDialog::OnWake();
  FindAnimator();
  if (characterNameBackground) originalColor = characterNameBackground->GetColor();
}

void VeskSayDialog::OnEnable() {
  SayDialog::OnEnable();
  fadingValue = 0;
  // The last closing can leave this set. If it stayed, IsOpen() would deny a window that has just
  // been shown.
  closing = false;
}

Animator* VeskSayDialog::FindAnimator() {
  // Looked for on demand and then kept, so SetBool also works before OnWake has run.
  if (!UIAnimator) UIAnimator = GetNode().GetInChildren<Animator>();
  return UIAnimator.Get();
}

void VeskSayDialog::PlayAnimation(const std::string& state) {
  if (UIAnimator) UIAnimator->Play(state);
}

void VeskSayDialog::SetTrigger(const std::string& name) {
  if (UIAnimator) UIAnimator->Trigger(name);
}

void VeskSayDialog::SetBool(const std::string& name, bool value) {
  if (FindAnimator()) UIAnimator->SetFlag(name, value);
}

void VeskSayDialog::SetDialogSide(const std::string& side) {
  SetBool("CharLeft", side == "left");
  SetBool("CharRight", side == "right");
}

void VeskSayDialog::SetNameBackgroundColor(const NActorActivityController* actor) {
  if (characterNameBackground)
    characterNameBackground->SetColor(actor ? actor->characterNarrativeColor : originalColor);
}

bool VeskSayDialog::IsOpen() const { return GetNode().IsActiveInTree() && !closing; }

void VeskSayDialog::FinishClosing() {
  if (!GetWriter().IsWriting()) SetActive(false);
}

void VeskSayDialog::UpdateAlpha() {
  UpdateTargetAlpha();
  const bool fades = fadeDuration > 0;
  // With a fadeDuration of 0.5 and a frame of 0.1 seconds, each frame moves the value by 0.2, so
  // going from 1 to 0 takes five frames. Without a fade time it jumps, which also avoids dividing
  // by zero.
  fadingValue =
      fades ? MoveTowards(fadingValue, targetAlpha, FrameTime::Delta() / fadeDuration) : targetAlpha;
  GetCanvasGroup().alpha = fades ? 1 : targetAlpha;

  // The exchange stores the new state and hands back the old one. The last branch therefore runs
  // only in the frame in which a closing is called off.
  const bool wasClosing = std::exchange(closing, fadingValue <= 0 && targetAlpha <= 0);
  if (closing && fades && UIAnimator)
    PlayAnimation("close");
  else if (closing)
    SetActive(false);
  else if (wasClosing)
    PlayAnimation("open");
}
