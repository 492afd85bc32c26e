#pragma once

#include <array>

#include "engine/core/node.h"
#include "engine/ui/placement.h"

// The rectangle of a node in the interface, in reference pixels with y up. It hangs from anchors in its
// parent's rectangle, and the node's origin is its pivot. Every change takes effect at once, and moving the
// node itself moves the anchored position too.
class UiRect : public Component {
 public:
  static void Describe(Type<UiRect>& type);

  Vec2 AnchorMin() const { return shape.anchors.min; }
  Vec2 AnchorMax() const { return shape.anchors.max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return shape.pivot; }
  void SetPivot(Vec2 value);
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  // How much larger than the space between the anchors.
  Vec2 SizeDelta() const { return shape.sizeDelta; }
  void SetSizeDelta(Vec2 value);
  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  Vec2 OffsetMin() const { return AnchoredPosition() - shape.sizeDelta * shape.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + shape.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
  void FillParent();
  // For animation: shifts the node from where it belongs, leaving the anchored position alone.
  void SetAnimatedOffset(Vec2 value);
  Vec2 AnimatedOffset() const { return shape.animatedOffset; }

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);
  // Axis 0 is the width and 1 the height.
  void SetLength(int axis, float length);
  // In the node's own space.
  Rect LocalRect() const { return {-size * shape.pivot, size * (1.f - shape.pivot)}; }
  // Puts the lower left corner at this point of the parent's space.
  void MoveCornerTo(Vec2 corner);

  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  // In view pixels from the bottom left.
  Rect ScreenBox() const;
  // A view pixel in the node's own space.
  Vec2 ScreenToLocal(Vec2 pixel) const;

  void OnWake() override { Refresh(); }
  void OnEnable() override { TellParentLayout(); }
  void OnDisable() override { TellParentLayout(); }
  void OnParentChanged() override;

 private:
  // One value, so that a copy of a live rectangle also knows how far its node has been moved by hand.
  struct Shape {
    void ReadFrom(const Json& json, Reader& reader);

    Anchors anchors;
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{100};
    Vec2 animatedOffset{0};
    // The local position that the node was last given here.
    Vec2 placed{0};
  };

  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void Refresh() { Place(AnchoredPosition()); }
  void Place(Vec2 position);
  void TellParentLayout() const;

  Shape shape;
  Vec2 size{0};
  // What the children were last placed in.
  Rect settled;
};
