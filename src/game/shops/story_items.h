#pragma once

#include <string>
#include <vector>

#include "narrative/inventory/inventory_type.h"
#include "platform/date_time.h"

template <class T>
class Type;

// An item that a story wants on a shop's shelf for a while.
struct StoreStoryItem {
  static void Describe(Type<StoreStoryItem>& type);

  // The minimum date when it cannot be read.
  DateTime End() const { return DateTime::Parse(priorityDate).value_or(DateTime::Min()); }
  bool IsFeatured() const;

  int itemId = 0;
  eInventoryType invType = eInventoryType::System;
  std::string priorityDate;
};

// One shop's story items, as the preferences hold them under a key.
struct StoreStoryItems {
  static void Describe(Type<StoreStoryItems>& type);

  // Empty when the key is missing or cannot be read.
  static StoreStoryItems Load(std::string_view key);
  void Save(std::string_view key) const;
  // Leaves those that are still featured, latest first, and each item once.
  void Add(StoreStoryItem item);

  std::vector<StoreStoryItem> storyItems;
};

using TikiStoreStoryItems = StoreStoryItems;
using HotelStoreStoryItems = StoreStoryItems;
