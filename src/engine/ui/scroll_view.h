#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

class UiRect;

// Moves its content inside the content's parent, which should clip it. It follows drags and the wheel, glides
// on after a flick and springs back from its ends, all on unscaled time.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public WheelHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  UiRect& Content() const;
  UiRect& Viewport() const;

  // How far the content has been scrolled from its top left: right and down are positive.
  Vec2 Offset() const;
  // The largest offset at rest.
  Vec2 Range() const;
  // These settle the layout first and stay within the range.
  void JumpTo(Vec2 offset);
  void GlideTo(Vec2 offset);
  void JumpToStart() { JumpTo(Vec2(0)); }
  void JumpToEnd() { JumpTo(Vec2(INFINITY)); }
  // The offset that puts something of the content in the middle of the viewport.
  Vec2 OffsetToCentre(const UiRect& item) const;

  // Of the offset, in reference pixels a second.
  Vec2 Velocity() const { return velocity; }
  void Stop();
  bool IsDragging() const { return finger.has_value(); }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;
  void OnUpdate() override;
  void OnDisable() override;

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;
  // Whenever the offset changes.
  Event<> onScrolled;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), Range()); }
  Vec2 PointerOffset(Vec2 pixel) const;
  void MoveTo(Vec2 offset);
  void Coast(float seconds);
  void ShowThumb() const;

  Handle<UiRect> content;
  // Slides along its parent, and is hidden while everything fits.
  Handle<UiRect> thumb;
  Vec2 velocity{0};
  std::optional<Vec2> destination;
  std::optional<int> finger;
  // The offset less the pointer's, as the drag began.
  Vec2 grip{0};
  Vec2 previousOffset{0};
  // A drag across the scrolling direction belongs to a parent, such as a row of pages.
  Handle<Node> passedTo;
};
