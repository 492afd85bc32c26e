/*
 * Runs one crab of the trail. On its first frame the camera pans to it for a second; the first tap
 * pays a shell and raises onHideStart, and half a second later Hide switches the node off and
 * raises onHideFinish.
 */
#include "world/tutorial/shell_crab.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "utility/tween/tween_manager.h"
#include "world/tutorial/opening_step.h"

REGISTER_TYPE(ShellCrab);

void ShellCrab::Describe(Type<ShellCrab>& type) {
  type.Field("onHideStart", &ShellCrab::onHideStart).Field("onHideFinish", &ShellCrab::onHideFinish);
}

void ShellCrab::OnWake() { animator = GetNode().GetInChildren<Animator>(); }

void ShellCrab::OnFirstFrame() { PanTo(GetNode(), 1); }

void ShellCrab::OnPointerClick(PointerEvent&) {
  if (std::exchange(touched, true)) return;
  CollectOneShell(GetNode());
  onHideStart.Raise();
  animator->Trigger("Tap");
  Vadu_Framework::TweenManager::Delay(GetNode(), "ShellCrabHide", 0.5f, false, {this, &ShellCrab::Hide});
}

void ShellCrab::Hide() {
  // Switched off before the event, so a listener that shows the next crab finds this one gone.
  GetNode().SetActive(false);
  onHideFinish.Raise();
}
