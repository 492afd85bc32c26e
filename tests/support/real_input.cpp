/*
 * Turns gestures into single input events, each followed by one engine frame. Every helper ends in
 * Send, so a tap takes two frames and a drag takes its moves plus two. PointOf supplies the view
 * point at which a node can be touched.
 */
#include "support/real_input.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

using Kind = InputEvent::Kind;

void RealInput::Press(Vec2 point, int finger) { Send({Kind::PointerDown, point.x, point.y, finger}); }
void RealInput::Move(Vec2 point, int finger) { Send({Kind::PointerMove, point.x, point.y, finger}); }
void RealInput::Release(Vec2 point, int finger) { Send({Kind::PointerUp, point.x, point.y, finger}); }

void RealInput::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void RealInput::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1 so that the last move lands exactly on `to`, where the release follows. With 10
  // frames the first move covers a tenth of the way.
  for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
  Release(to);
}

void RealInput::TurnWheel(Vec2 point, float notches) {
  Send({.kind = Kind::Wheel, .x = point.x, .y = point.y, .wheel = notches});
}

void RealInput::Hold(Key key) { Send({.kind = Kind::KeyDown, .key = key}); }
void RealInput::LetGo(Key key) { Send({.kind = Kind::KeyUp, .key = key}); }

void RealInput::Press(Key key) {
  Hold(key);
  LetGo(key);
}

void RealInput::Type(const std::string& text) { Send({.kind = Kind::Text, .text = text}); }

Vec2 RealInput::PointOf(const Node& node) {
  if (const UiRect* rect = node.Get<UiRect>()) return rect->ScreenBox().Centre();
  const Collider* collider = node.Get<Collider>();
  const Vec3 middle = collider ? collider->WorldCentre() : node.Position();
  // An overlay drawable on the node or an ancestor means that its position is already in view
  // pixels, so no camera converts it.
  for (const Node* above = &node; above; above = above->Parent())
    for (const Drawable* drawable : above->GetAll<Drawable>())
      if (drawable->IsOverlay()) return middle;

  const std::vector<Camera*> cameras = Camera::All();
  // The last listed camera that sees the node's layer decides.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
    if ((*camera)->SeesLayer(node.Layer())) return (*camera)->WorldToScreen(middle);
  // Records a failure but lets the test go on with the point 0.
  ADD_FAILURE() << "No camera sees " << node.Path();
  return Vec2(0);
}

void RealInput::Send(InputEvent event) {
  InputQueue::Push(std::move(event));
  test.Frames();
}
