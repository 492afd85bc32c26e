/*
 * Adds a transparent child image that widens the area a pointer can hit, and can outline the
 * scaled element on screen. Both jobs reach the element through Element, which looks it up once
 * and keeps it.
 */
#include "utility/debug/button_resizer.h"

#include "engine/data/describe.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace Vadu_Framework {

REGISTER_TYPE(ButtonResizer);

void ButtonResizer::Describe(Type<ButtonResizer>& type) {
  type.Field("scaleMutiplier", &ButtonResizer::scaleMutiplier).Shorthand("scaleMutiplier");
  type.Field("rectTransform", &ButtonResizer::rectTransform);
  type.Operation("Create", &ButtonResizer::Create).Operation("DrawPreview", &ButtonResizer::DrawPreview);
}

UiRect& ButtonResizer::Element() {
  // An authored element is used as it is; otherwise the one on this node is found at first use.
  if (!rectTransform) rectTransform = GetNode().Get<UiRect>();
  return *rectTransform;
}

void ButtonResizer::Create() {
  Node& child = Node::Create("ResizedButton", &GetNode());
  UiRect& area = child.Add<UiRect>();
  area.FillParent();
  // For a size delta of 100 and a multiplier of 1 this gives 50, which is 25 on each side.
  area.SetSizeDelta(Element().SizeDelta() * scaleMutiplier / 2.f);
  child.Add<Image>().SetColor({0, 0, 0, 0});
}

void ButtonResizer::DrawPreview() {
  constexpr Color kGreen{0, 1, 0, 1};
  const Rect element = Element().ScreenBox();
  const Rect box = Rect::Around(element.Centre(), element.Size() * scaleMutiplier);
  // The corners go round the box in order, so joining each to the next, and the last to the first,
  // closes the outline.
  const Vec2 corners[] = {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}};
  for (int i = 0; i < 4; ++i) DebugLines::OnScreen(corners[i], corners[(i + 1) % 4], kGreen);
}

}  // namespace Vadu_Framework
