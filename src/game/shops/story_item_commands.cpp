/*
 * Flowchart commands that edit a shop's saved list of story items. An addition loads the list
 * under the shop's key, lets the list sort and prune itself, and writes it back. A reset takes out
 * the matching items, saves, and then deletes the shop's saved slots. Both call Continue() last,
 * when the changes are already stored.
 */
#include "game/shops/story_item_commands.h"

#include "dialogue/trading/n_store_object.h"
#include "engine/data/describe.h"
#include "flowchart/variables/variables.h"
#include "game/shops/hotel_store.h"
#include "game/shops/tiki_store.h"
#include "narrative/inventory/gifts.h"

namespace {

void AddStoryItem(std::string_view key, const StoreStoryItem& item) {
  StoreStoryItems list = StoreStoryItems::Load(key);
  list.Add(item);
  list.Save(key);
}

}  // namespace

REGISTER_TYPE(AddItemToTikiStore);
REGISTER_TYPE(ResetStoryStoreItemCommand);

void AddItemToTikiStore::Describe(Type<AddItemToTikiStore>& type) {
  using Self = AddItemToTikiStore;
  type.Field("storeName", &Self::storeName).Field("itemIdentifier", &Self::itemIdentifier);
  type.Field("inventory", &Self::inventory).Field("sourceVariable", &Self::sourceVariable);
  type.Check([](const Self& command, Checker& check) {
    DeclareGift(check, command.inventory, command.itemIdentifier);
  });
}

void AddItemToTikiStore::AddToTikiStoryItems(const StoreStoryItem& storyItem) {
  AddStoryItem(TikiStore::STORY_ITEMS, storyItem);
}

void AddItemToTikiStore::AddToHotelStoryItems(const StoreStoryItem& storyItem) {
  AddStoryItem(HotelStore::STORY_ITEMS, storyItem);
}

void AddItemToTikiStore::OnEnter() {
  // The date is taken as text when the command runs, so a later change of the variable does not
  // move it. Text that DateTime::Parse cannot read counts as the minimum date, and Add then drops
  // the item.
  const StoreStoryItem item{itemIdentifier, inventory, sourceVariable->Value().ToString()};
  if (storeName == StoreName::Hotel)
    AddToHotelStoryItems(item);
  else
    AddToTikiStoryItems(item);
  Continue();
}

void ResetStoryStoreItemCommand::Describe(Type<ResetStoryStoreItemCommand>& type) {
  using Self = ResetStoryStoreItemCommand;
  type.Field("storeName", &Self::storeName).Field("inventoryType", &Self::inventoryType);
  type.Field("itemIdentifiers", &Self::itemIdentifiers);
}

void ResetStoryStoreItemCommand::OnEnter() {
  const bool hotel = storeName == StoreName::Hotel;
  const std::string_view key = hotel ? HotelStore::STORY_ITEMS : TikiStore::STORY_ITEMS;
  for (const int id : itemIdentifiers) {
    StoreStoryItems list = StoreStoryItems::Load(key);
    // Both the id and the type have to match: with id 7 and type Items, a 7 of another type stays.
    std::erase_if(list.storyItems, [&](const StoreStoryItem& item) {
      return item.itemId == id && item.invType == inventoryType;
    });
    list.Save(key);
  }
  // If the store's resource does not load, the slots stay, though the list is already saved. With
  // numberOfShowedItems at 6, slots 0 to 5 are deleted.
  if (const auto* store = Resources::Load<NStoreObject>(hotel ? "Stores/Hotel" : "Stores/Tiki"))
    for (int slot = 0; slot < store->numberOfShowedItems; ++slot)
      SavedSlots(*store, store->idStore).Delete(slot);
  Continue();
}
