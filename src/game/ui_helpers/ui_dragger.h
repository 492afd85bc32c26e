#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/input/pointer_event.h"

// A pager that is swiped sideways. Its content follows the finger and then snaps to a whole page. Positions
// are the content's local ones.
class UIDragger : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  static void Describe(Type<UIDragger>& type);

  // For arrow buttons. They turn a page only while DeltaLimit is under 900, and know no limits.
  void FakeSwipeLeft() { FakeSwipe(-kFakeSwipeDelta); }
  void FakeSwipeRight() { FakeSwipe(kFakeSwipeDelta); }
  void FakeSwipe(float FakeSwipeDelta);
  void ResetContent();

  void OnWake() override { RestHere(); }
  void OnUpdate() override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  Vec3 StartDragPositon{0};
  Vec3 StartDragObjectPosition{0};
  // Where the snap starts and ends.
  Vec3 EndDragObjectPosition{0};
  Vec3 EndTargetVector{0};
  bool IsDraging = false;
  float StartTime = 0;

  Handle<Node> DragTarget;
  // The limits of a pager that is not looped.
  float MinX = -1;
  float MaxX = -1;
  // The width of a page.
  float DeltaLimit = 1000;
  float DragResistance = 1;
  bool Looped = true;

 private:
  static constexpr float kFakeSwipeDelta = 25;

  void RestHere();
  void MoveContentTo(float x);
  void AimAtPage(float x, bool rightwards, float flick);
};
