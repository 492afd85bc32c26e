#pragma once

#include "flowchart/command.h"
#include "game/shops/story_items.h"

class DateTimeVariable;

enum class StoreName { Tiki, Hotel };
DESCRIBE_ENUM(StoreName, Tiki, Hotel);

// Has a shop put an item first at its restocks, until a date.
class AddItemToTikiStore : public Command {
 public:
  static void Describe(Type<AddItemToTikiStore>& type);

  static void AddToTikiStoryItems(const StoreStoryItem& storyItem);
  static void AddToHotelStoryItems(const StoreStoryItem& storyItem);

  void OnEnter() override;
  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Add Item to Store",
            "Add the item to tiki store, always keep time frame to something that can end 24 to 48 is better "
            "for not blocking other stories"};
  }

 private:
  StoreName storeName = StoreName::Tiki;
  int itemIdentifier = 0;
  eInventoryType inventory = eInventoryType::Items;
  Handle<DateTimeVariable> sourceVariable;
};

// Takes such items back. It also clears that shop's shelf, which stays bare until the next restock.
class ResetStoryStoreItemCommand : public Command {
 public:
  static void Describe(Type<ResetStoryStoreItemCommand>& type);

  void OnEnter() override;
  CommandInfo Info() const override { return {"Quenlow/Zuki", "Reset Item send to Store", ""}; }

 private:
  StoreName storeName = StoreName::Tiki;
  eInventoryType inventoryType = eInventoryType::Items;
  std::vector<int> itemIdentifiers;
};
