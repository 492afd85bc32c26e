/*
 * Moves DragTarget sideways with the pointer and, on release, slides it to a multiple of
 * DeltaLimit. A drag sets IsDraging, which keeps OnUpdate from moving the content meanwhile. Both
 * a real swipe and FakeSwipe end by filling EndDragObjectPosition, EndTargetVector and StartTime,
 * and OnUpdate blends between the two positions from there.
 */
#include "game/ui_helpers/ui_dragger.h"

#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "platform/number_text.h"

namespace {
// A snap lasts a quarter of a second.
constexpr float kSnapsPerSecond = 4;
// Added in the direction of the swipe, so that much less than half a page turns it.
constexpr float kTurnBias = 400;
// Backdating StartTime by 0.1 s starts the slide at 0.1 * 4 = 40% of its way.
constexpr float kFakeSwipeHeadStart = 0.1f;

float Now() { return static_cast<float>(FrameTime::Scaled()); }
}  // namespace

REGISTER_TYPE(UIDragger);

void UIDragger::Describe(Type<UIDragger>& type) {
  type.Field("DragTarget", &UIDragger::DragTarget);
  type.Field("MinX", &UIDragger::MinX).Field("MaxX", &UIDragger::MaxX);
  type.Field("DeltaLimit", &UIDragger::DeltaLimit).Field("DragResistance", &UIDragger::DragResistance);
  type.Field("Looped", &UIDragger::Looped);
  type.Operation("FakeSwipeLeft", &UIDragger::FakeSwipeLeft);
  type.Operation("FakeSwipeRight", &UIDragger::FakeSwipeRight);
  type.Operation("ResetContent", &UIDragger::ResetContent);
}

// Once progress reaches 1 this still writes EndTargetVector on each frame, so code that moves
// DragTarget by other means must call RestHere, or the content jumps back.
void UIDragger::OnUpdate() {
  if (IsDraging) return;
  const float progress = (Now() - StartTime) * kSnapsPerSecond;
  if (progress <= 0) return;
  DragTarget->SetLocalPosition(glm::mix(EndDragObjectPosition, EndTargetVector, Clamp01(progress)));
}

void UIDragger::OnBeginDrag(PointerEvent& event) {
  StartDragPositon = Vec3(event.position, 0);
  StartDragObjectPosition = DragTarget->LocalPosition();
  IsDraging = true;
}

void UIDragger::OnDrag(PointerEvent& event) {
  MoveContentTo(StartDragObjectPosition.x - (StartDragPositon.x - event.position.x) * DragResistance);
}

void UIDragger::OnEndDrag(PointerEvent& event) {
  IsDraging = false;
  // Must come before AimAtPage, which takes the target's y and z from it.
  EndDragObjectPosition = DragTarget->LocalPosition();
  const float x = EndDragObjectPosition.x;
  AimAtPage(x, x > StartDragObjectPosition.x, event.delta.x);
  if (!Looped) EndTargetVector.x = std::min(std::max(EndTargetVector.x, MinX), MaxX);
  StartTime = Now();
}

void UIDragger::FakeSwipe(float FakeSwipeDelta) {
  StartTime = Now() - kFakeSwipeHeadStart;
  StartDragPositon = Vec3(0);
  EndDragObjectPosition = StartDragObjectPosition = DragTarget->LocalPosition();
  const float x = StartDragObjectPosition.x + FakeSwipeDelta * DragResistance;
  MoveContentTo(x);
  AimAtPage(x, FakeSwipeDelta > 0, FakeSwipeDelta);
}

void UIDragger::ResetContent() {
  MoveContentTo(0);
  // Without this, the next OnUpdate would return the content to its former target.
  RestHere();
}

void UIDragger::RestHere() { EndDragObjectPosition = EndTargetVector = DragTarget->LocalPosition(); }

void UIDragger::MoveContentTo(float x) {
  Vec3 position = DragTarget->LocalPosition();
  position.x = x;
  DragTarget->SetLocalPosition(position);
}

// With DeltaLimit 1000, content released at 150 on a rightward swipe with no flick gives (150 +
// 400) / 1000 = 0.55 and lands on page 1. At 50 it gives 0.45 and falls back to page 0.
void UIDragger::AimAtPage(float x, bool rightwards, float flick) {
  const int page = RoundToInt((x + (rightwards ? kTurnBias : -kTurnBias) + flick) / DeltaLimit);
  EndTargetVector = EndDragObjectPosition;
  EndTargetVector.x = static_cast<float>(page) * DeltaLimit;
}
