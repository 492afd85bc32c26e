#pragma once

#include "engine/render/sprite.h"
#include "narrative/inventory/inventory_type.h"

// One roll of the reward table.
struct TappableReward {
  eInventoryType invetoryType = eInventoryType::System;
  int itemId = 0;
  int ammount = 0;
  Sprite icon;
  // The weight of the preset that it came from.
  int weightForTesting = 0;
};
