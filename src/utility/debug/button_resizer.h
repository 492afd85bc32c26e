#pragma once

#include "engine/core/component.h"

class UiRect;

namespace Vadu_Framework {

// Makes a small button easier to hit, with an unseen child that reaches past its edges.
class ButtonResizer : public Component {
 public:
  static void Describe(Type<ButtonResizer>& type);

  // Each call adds another child.
  void Create();
  // Outlines the element, scaled by the multiplier, for one frame.
  void DrawPreview();

  void OnWake() override { Create(); }

  // Each side moves out by a quarter of the element's size times this.
  float scaleMutiplier = 0;

 private:
  UiRect& Element();

  Handle<UiRect> rectTransform;
};

}  // namespace Vadu_Framework
