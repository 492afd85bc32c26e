/*
 * Turns anchors, pivot, position and size delta into a local position and a size, measured against
 * the parent's rectangle. Place does the work: it moves the node and, when the node's own
 * rectangle has changed, refreshes the child rectangles and marks the arrangers involved as stale.
 * Several setters only convert their arguments into a size delta or an anchored position first.
 */
#include "engine/ui/ui_rect.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

REGISTER_TYPE(UiRect);

namespace {

// A rectangle as an author writes it.
struct RectForm {
  static void Describe(Type<RectForm>& type) {
    type.Field("anchor", &RectForm::anchor)
        .Field("pivot", &RectForm::pivot)
        .Field("position", &RectForm::position);
    type.Field("size", &RectForm::size).Field("inset", &RectForm::inset).Shorthand("anchor");
  }

  Anchors anchor;
  // When left out, the middle of the anchors is used, so a rectangle anchored to a corner also has
  // its pivot there.
  std::optional<Spot> pivot;
  Vec2 position{0};
  Vec2 size{100};
  Insets inset;
};

}  // namespace

void UiRect::Describe(Type<UiRect>& type) {
  type.Field("shape", &UiRect::shape).AfterLoad(&UiRect::Refresh);
  type.Reads([](UiRect& rect, const Json& json, Reader& reader) { rect.shape.ReadFrom(json, reader); });
}

// Along an axis that stretches, the inset counts; along one that does not, the size.
void UiRect::Shape::ReadFrom(const Json& json, Reader& reader) {
  RectForm form;
  reader.Read(json, form);
  anchors = form.anchor;
  pivot = form.pivot ? form.pivot->share : (anchors.min + anchors.max) / 2.f;
  position = form.position;
  sizeDelta = form.size;
  // Shrinking an empty rectangle leaves the bare offsets: insets of 10 left and 20 right give 10
  // to -20, a size delta of -30. With the pivot at 0.5, the position gains 10 - 15 = -5.
  const Rect offsets = form.inset.Shrink({});
  for (int axis = 0; axis < 2; ++axis) {
    if (anchors.min[axis] == anchors.max[axis]) continue;
    sizeDelta[axis] = offsets.Size()[axis];
    position[axis] += offsets.min[axis] + sizeDelta[axis] * pivot[axis];
  }
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  shape.anchors = {min, max};
  Refresh();
}

void UiRect::SetPivot(Vec2 value) {
  shape.pivot = value;
  Refresh();
}

Vec2 UiRect::AnchoredPosition() const {
  // Adds whatever the node has been moved by since it was last placed, so a position set directly
  // on the node is not lost.
  return shape.position + (Vec2(GetNode().LocalPosition()) - shape.placed);
}

void UiRect::SetAnchoredPosition(Vec2 value) { Place(value); }

void UiRect::SetSizeDelta(Vec2 value) {
  shape.sizeDelta = value;
  Refresh();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  shape.sizeDelta = max - min;
  // The position belongs to the pivot, so it lies that share of the way between the two offsets.
  Place(min + shape.sizeDelta * shape.pivot);
}

void UiRect::FillParent() {
  // Set directly, so that the rectangle is placed once, with its new offsets.
  shape.anchors = {Vec2(0), Vec2(1)};
  SetOffsets(Vec2(0), Vec2(0));
}

void UiRect::SetAnimatedOffset(Vec2 value) {
  shape.animatedOffset = value;
  Refresh();
}

// Takes off what the anchors already give: across a parent of 200, a stretched rectangle that
// should be 150 gets a delta of -50.
void UiRect::SetSize(Vec2 value) { SetSizeDelta(value - ParentRect().Size() * (AnchorMax() - AnchorMin())); }

void UiRect::SetLength(int axis, float length) {
  shape.sizeDelta[axis] = length - (ParentRect().Size() * (AnchorMax() - AnchorMin()))[axis];
  Refresh();
}

// Uses the size from the last placement, so a new size has to be set before the corner is moved.
void UiRect::MoveCornerTo(Vec2 corner) { Place(corner + size * shape.pivot - AnchorPoint(ParentRect())); }

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const Rect rect = LocalRect();
  const Node& own = GetNode();
  return {own.ToWorld({rect.min, 0}), own.ToWorld({rect.min.x, rect.max.y, 0}), own.ToWorld({rect.max, 0}),
          own.ToWorld({rect.max.x, rect.min.y, 0})};
}

Rect UiRect::ScreenBox() const {
  const Canvas* canvas = Canvas::Of(GetNode());
  // Starts inside out, so the first corner replaces both limits.
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec3 corner : WorldCorners()) {
    const Vec2 pixel = canvas ? canvas->WorldToScreen(corner) : Vec2(corner);
    box = box.Union({pixel, pixel});
  }
  return box;
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) const {
  const Canvas* canvas = Canvas::Of(GetNode());
  return GetNode().ToLocal(canvas ? canvas->ScreenToWorld(pixel) : Vec3(pixel, 0));
}

void UiRect::OnParentChanged() {
  if (GetNode().LastKept() == Keep::LocalPose) return Refresh();
  // The node has stayed where it was in the world, so the anchored position is worked out
  // backwards from its new local one.
  Place(Vec2(GetNode().LocalPosition()) - shape.animatedOffset - AnchorPoint(ParentRect()));
}

Rect UiRect::ParentRect() const {
  const Node* parent = GetNode().Parent();
  const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
  // Without a parent rectangle the size is just the size delta.
  return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
  // The pivot picks a point between the anchors: in a parent from 0 to 200, anchors 0.5 and 1 with
  // pivot 0.5 give 150.
  return parent.min + parent.Size() * (AnchorMin() + (AnchorMax() - AnchorMin()) * shape.pivot);
}

void UiRect::Place(Vec2 position) {
  Node& own = GetNode();
  const Rect parent = ParentRect();
  shape.position = position;
  shape.placed = AnchorPoint(parent) + position + shape.animatedOffset;
  // Written only when it differs, and the node keeps its z.
  if (shape.placed != Vec2(own.LocalPosition())) own.SetLocalPosition({shape.placed, own.LocalPosition().z});

  size = parent.Size() * (AnchorMax() - AnchorMin()) + shape.sizeDelta;
  // Children measure against this local rectangle, so a mere move does not concern them, and the
  // recursion ends where nothing changed.
  if (std::exchange(settled, LocalRect()) == LocalRect()) return;
  for (const auto& child : own.ChildView())
    if (UiRect* rect = child->Get<UiRect>()) rect->Refresh();
  for (const auto& component : own.Components())
    if (auto* arranger = dynamic_cast<Arranger*>(component.get())) arranger->MarkStale();
  // Reached only when the rectangle has changed, so moving an entry does not make its parent's
  // layout stale.
  TellParentLayout();
}

void UiRect::TellParentLayout() const {
  if (const Node* parent = GetNode().Parent())
    if (Layout* layout = parent->Get<Layout>()) layout->MarkStale();
}
