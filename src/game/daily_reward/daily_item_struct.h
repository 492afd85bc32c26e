#pragma once

#include "engine/core/component.h"

// So many of one item of the catalogue. `invType` is the number of an eInventoryType.
struct DailyItemStruct {
  static void Describe(Type<DailyItemStruct>& type);

  int invType = 0;
  int itemId = 0;
  int amount = 0;
};
