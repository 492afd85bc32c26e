/*
 * Keeps a shop's story items as JSON in the preferences and prunes them when one is added. Load
 * does not prune, so a loaded list may hold items whose date has passed.
 */
#include "game/shops/story_items.h"

#include <algorithm>

#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "framework/time/n_time_manager.h"
#include "platform/preferences.h"

void StoreStoryItem::Describe(Type<StoreStoryItem>& type) {
  type.Field("itemId", &StoreStoryItem::itemId).Field("invType", &StoreStoryItem::invType);
  type.Field("priorityDate", &StoreStoryItem::priorityDate);
}

bool StoreStoryItem::IsFeatured() const { return End() > NTimeManager::CurrentTime(); }

void StoreStoryItems::Describe(Type<StoreStoryItems>& type) {
  type.Field("storyItems", &StoreStoryItems::storyItems);
}

StoreStoryItems StoreStoryItems::Load(std::string_view key) {
  return StoredRecord<StoreStoryItems>(key).value_or(StoreStoryItems());
}

void StoreStoryItems::Save(std::string_view key) const { Preferences::SetString(key, ToJson(*this)); }

void StoreStoryItems::Add(StoreStoryItem item) {
  storyItems.push_back(std::move(item));
  // Latest first, so of two entries with the same id the one that ends last survives the check
  // below. If item 5 is listed until Monday and until Wednesday, Wednesday's stays. The new item
  // is dropped too if its date has passed.
  std::ranges::stable_sort(storyItems, std::greater(), &StoreStoryItem::End);
  std::vector<StoreStoryItem> kept;
  for (const StoreStoryItem& next : storyItems)
    if (next.IsFeatured() && std::ranges::count(kept, next.itemId, &StoreStoryItem::itemId) == 0)
      kept.push_back(next);
  storyItems = std::move(kept);
}
