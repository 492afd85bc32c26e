/*
 * Builds an item's localisation keys from its id, and tests that a key exists before asking for
 * its text.
 */
#include "game/shops/item_texts.h"

#include "engine/text/text_view.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/log.h"
#include "services/localisation/localisation.h"

// The row is padded to four digits: id 0 gives Item_0001, and its name is under Item_0001_Name.
std::string ItemTexts::Key(const InventoryItemBase& item) { return fmt::format("Item_{:04}", item.Id() + 1); }

std::string ItemTexts::Name(const InventoryItemBase& item) {
  const std::string key = Key(item) + "_Name";
  return Localisation::KeyExist(key) ? Localisation::Text(key) : "";
}

void ItemTexts::ShowDescription(const InventoryItemBase& item, TextView& view) {
  if (Localisation::KeyExist(Key(item)))
    view.SetText(Localisation::Text(Key(item)));
  else
    Log::Warning("No Localization for Item {}", item.Id());
}
