#pragma once

#include "engine/core/component.h"

class UiRect;

// Keeps a piece of the interface over its own node, which stands in the world.
class UIToWorldTransformer : public Component {
 public:
  static void Describe(Type<UIToWorldTransformer>& type);

  void OnUpdate() override;

  Handle<UiRect> uiObject;
};
