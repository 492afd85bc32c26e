#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "game/daily_reward/daily_item_struct.h"
#include "narrative/inventory/inventory_type.h"

enum class RewardPoolChunkType { Base, Required, OverUse };
DESCRIBE_ENUM(RewardPoolChunkType, Base, Required, OverUse);

// Some of a minigame's prizes, and when they can be won. A prize listed twice is twice as likely.
struct RewardPoolChunk {
  static void Describe(Type<RewardPoolChunk>& type);

  RewardPoolChunk() = default;
  RewardPoolChunk(int itemId, eInventoryType inventoryType, RewardPoolChunkType chunkType,
                  std::vector<DailyItemStruct> rewards);

  bool OwnsRequiredItem() const;
  bool Covers(int playCount) const { return gameUsageRange.x <= playCount && playCount <= gameUsageRange.y; }

  // What a Required chunk needs.
  int itemId = 0;
  eInventoryType inventoryType = eInventoryType::System;
  Vec2 gameUsageRange{0};
  std::vector<DailyItemStruct> rewards;
  RewardPoolChunkType chunkType = RewardPoolChunkType::Base;
};
