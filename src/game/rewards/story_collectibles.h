#pragma once

#include <string_view>
#include <vector>

#include "narrative/inventory/inventory_type.h"

template <class T>
class Type;

// An item that turns up around the island for as long as its story needs it.
struct CollectibleStoryItem {
  static void Describe(Type<CollectibleStoryItem>& type);

  int id = 0;
  eInventoryType inventory = eInventoryType::Items;
  bool storyArcEnded = false;
};

// The collectibles that the story has unlocked, as they are kept in the preferences.
struct CollectiblesStoryItems {
  static constexpr std::string_view kPreference = "STORYCOLLECTIBLESITEMS_ADDED";

  static void Describe(Type<CollectiblesStoryItems>& type);
  // Empty when nothing readable is stored.
  static CollectiblesStoryItems Load();
  void Save() const;

  // Each changes the stored list at once. The id alone tells which entry is meant.
  static void Unlock(const CollectibleStoryItem& item);
  static void Lock(const CollectibleStoryItem& item);
  static void FinishArc(const CollectibleStoryItem& item);

  std::vector<CollectibleStoryItem> storyCollectibleItems;
};
