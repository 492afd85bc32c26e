/*
 * Walks a canvas's branch either to paint it or to find what lies under a point. Painting goes
 * parent first and then children in order, handing the tint and the shrink down by value, so that
 * siblings cannot affect each other. Collecting hits goes the other way, last child first and the
 * node itself last, which puts the front at the start of the list. Both heed the groups above the
 * root before they descend.
 */
#include "engine/ui/canvas_walk.h"

#include <glm/gtc/matrix_transform.hpp>
#include <ranges>

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace {

template <class T>
const T* Running(const Node& node) {
  const T* found = node.Get<T>();
  return found && found->IsRunning() ? found : nullptr;
}

Graphic* AsGraphic(Component& component) {
  return component.IsRunning() ? dynamic_cast<Graphic*>(&component) : nullptr;
}

// What counts is having a canvas at all, not whether that canvas is running.
bool BelongsToBranch(const Node& child) { return child.IsActiveInTree() && !child.Get<Canvas>(); }

float AlphaOf(const Node& node) {
  const auto* group = Running<CanvasGroup>(node);
  return group ? Clamp01(group->alpha) : 1;
}

bool LetsPointerThrough(const Node& node) {
  const auto* group = Running<CanvasGroup>(node);
  return group && !group->blocksRaycasts;
}

// What a node hands down to its children.
struct Look {
  Color tint;
  // A pressed widget shrinks only here, in the drawing, which leaves its node to animators and its hit area
  // whole.
  std::optional<Mat4> squash;
};

void ApplyWidget(const Widget& widget, const UiRect& rect, Look& look) {
  look.tint = look.tint * widget.Shade();
  const float scale = widget.DrawnScale();
  if (scale == 1) return;
  const Vec3 centre = rect.GetNode().ToWorld({rect.LocalRect().Centre(), 0});
  // Read from the right: the centre moves to the origin, the scale applies, the centre moves back,
  // and then any shrink from above applies. The centre comes from the node's unshrunk transform,
  // so nested shrinks combine correctly.
  look.squash =
      glm::translate(glm::scale(glm::translate(look.squash.value_or(Mat4(1)), centre), Vec3(scale)), -centre);
}

void Paint(const Node& node, Painter& painter, Look look) {
  look.tint.a *= AlphaOf(node);
  // Leaves before any clip is pushed, so pushes and pops stay paired.
  if (look.tint.a <= 0) return;

  const UiRect* rect = node.Get<UiRect>();
  const bool clips = rect && Running<UiClip>(node);
  if (rect) {
    if (const auto* widget = Running<Widget>(node)) ApplyWidget(*widget, *rect, look);
    // The shrink works in world space, so it has to come after the node's own transform, on the
    // left.
    painter.SetTransform(look.squash ? *look.squash * node.LocalToWorld() : node.LocalToWorld());
    if (clips) painter.PushClip(rect->LocalRect());
    for (const auto& component : node.Components()) {
      if (Graphic* graphic = AsGraphic(*component)) {
        painter.SetTint(look.tint);
        graphic->Paint(painter, rect->LocalRect());
      }
    }
  }
  for (const auto& child : node.ChildView())
    if (BelongsToBranch(*child)) Paint(*child, painter, look);
  // Popped only after the children, which the clip must confine as well.
  if (clips) painter.PopClip();
}

bool TakesPointer(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const Graphic* graphic = AsGraphic(*component);
    return graphic && graphic->takesPointer;
  });
}

bool Covers(const Node& node, Vec3 worldPoint) {
  const UiRect* rect = node.Get<UiRect>();
  const Vec3 scale = node.Scale();
  // A node scaled to zero has no inverse transform, so it is ruled out before ToLocal is asked.
  return rect && scale.x != 0 && scale.y != 0 && rect->LocalRect().Contains(node.ToLocal(worldPoint));
}

void CollectHits(Node& node, Vec3 worldPoint, std::vector<Node*>& hits) {
  // Either test drops the whole branch, children included. Without a clip, children may be hit
  // outside their parent's rectangle.
  if (LetsPointerThrough(node) || (Running<UiClip>(node) && !Covers(node, worldPoint))) return;
  // Not views::reverse, which clang-tidy cannot read over unique pointers.
  const auto& children = node.ChildView();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (BelongsToBranch(**child)) CollectHits(**child, worldPoint, hits);
  // Added after its children, because it is drawn behind them.
  if (TakesPointer(node) && Covers(node, worldPoint)) hits.push_back(&node);
}

}  // namespace

void PaintBranch(const Node& root, Painter& painter) {
  Look look{painter.Tint(), {}};
  // Starts at the parent because Paint applies the root's own group. A root at 0.5 under a group
  // at 0.5 is painted at 0.25.
  for (const Node* above = root.Parent(); above; above = above->Parent()) look.tint.a *= AlphaOf(*above);
  Paint(root, painter, look);
}

std::vector<Node*> HitsInBranch(Node& root, Vec3 worldPoint) {
  std::vector<Node*> hits;
  for (const Node* above = root.Parent(); above; above = above->Parent())
    if (LetsPointerThrough(*above)) return hits;
  CollectHits(root, worldPoint, hits);
  return hits;
}
