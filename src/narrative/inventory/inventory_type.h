#pragma once

#include "engine/data/enum_info.h"

// Each name is also that of the save collection which holds the counts.
enum class eInventoryType {
  System,
  Items,
  Currency,
  Friendship,
  Powerups,
  Diary,
  Tiers,
  TownActivities,
  GhostActivities,
  VeviRudaPrices,
  Minigames,
};
DESCRIBE_ENUM(eInventoryType, System, Items, Currency, Friendship, Powerups, Diary, Tiers, TownActivities,
              GhostActivities, VeviRudaPrices, Minigames);
