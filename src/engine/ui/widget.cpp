/*
 * A control's usability and pressed look: the pointer handlers set the pressed state, and the
 * scale is worked out from the clock on each call, so no update is needed.
 */
#include "engine/ui/widget.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr float kReleaseSeconds = 0.22f;

// Runs a little past 1 before it settles.
float EaseOutWithOvershoot(float share) {
  constexpr float kOvershoot = 3;
  // Halfway, left is -0.5 and the result 1 + 0.25 * 1 = 1.25; it starts at 0 and ends at 1.
  const float left = share - 1;
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace

void Widget::Describe(Type<Widget>& type) {
  type.Field("interactable", &Widget::interactable).Field("pressedScale", &Widget::pressedScale);
  type.Field("dimmed", &Widget::dimmed).Operation("SetInteractable", &Widget::SetInteractable);
}

bool Widget::IsUsable() const {
  return IsRunning() && interactable && CanvasGroup::AllowsInteraction(GetNode());
}

float Widget::DrawnScale() const {
  if (pressed) return pressedScale;
  const float share = static_cast<float>(FrameTime::Real() - releasedAt) / kReleaseSeconds;
  // Unclamped, or the overshoot would be lost.
  return share >= 1 ? 1 : LerpUnclamped(pressedScale, 1.f, EaseOutWithOvershoot(share));
}

void Widget::SetPressed(bool value) {
  // Only a true release restarts the spring, not a repeated one.
  if (std::exchange(pressed, value) && !value) releasedAt = FrameTime::Real();
}
