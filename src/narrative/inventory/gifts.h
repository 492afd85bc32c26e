#pragma once

#include <fmt/format.h>

#include "engine/data/resource_check.h"
#include "narrative/inventory/inventory_type.h"

// Whatever hands out an item or a diary entry in play declares it, so that the cook can refuse one that
// nothing hands out: the player would never see it.
inline std::string GiftName(eInventoryType type, int id) { return fmt::format("{}/{}", EnumName(type), id); }

inline void DeclareGift(Checker& check, eInventoryType type, int id) {
  if (id >= 0) check.Declare("gift", GiftName(type, id));
}
inline void DeclareGift(Checker& check, int type, int id) {
  DeclareGift(check, static_cast<eInventoryType>(type), id);
}
