/*
 * On each update, projects its node's position through the main camera to a screen pixel and moves
 * uiObject there.
 */
#include "game/ui_helpers/ui_to_world_transformer.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(UIToWorldTransformer);

void UIToWorldTransformer::Describe(Type<UIToWorldTransformer>& type) {
  type.Field("uiObject", &UIToWorldTransformer::uiObject);
}

void UIToWorldTransformer::OnUpdate() {
  const Camera* camera = Camera::Main();
  if (!uiObject || !camera) return;
  const Vec2 pixel = camera->WorldToScreen(GetNode().Position());
  const Canvas* canvas = Canvas::Of(uiObject->GetNode());
  // With no canvas above uiObject, the pixel itself serves as its position, at depth 0.
  uiObject->GetNode().SetPosition(canvas ? canvas->ScreenToWorld(pixel) : Vec3(pixel, 0));
}
