#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/render/sprite.h"

// Something that goes into a drink. Two are the same when their ids are.
struct BarIngredient {
  static void Describe(Type<BarIngredient>& type);

  int id = 0;
  Sprite sprite;
};
