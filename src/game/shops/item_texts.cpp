#include "game/shops/item_texts.h"

#include "engine/text/text_view.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/log.h"
#include "services/localisation/localisation.h"

namespace {

std::string KeyOf(const InventoryItemBase& item) { return fmt::format("Item_{:04}", item.Id() + 1); }

}  // namespace

std::string ItemTexts::Name(const InventoryItemBase& item) {
  const std::string key = KeyOf(item) + "_Name";
  return Localisation::KeyExist(key) ? Localisation::Text(key) : "";
}

void ItemTexts::ShowDescription(const InventoryItemBase& item, TextView& view) {
  if (Localisation::KeyExist(KeyOf(item)))
    view.SetText(Localisation::Text(KeyOf(item)));
  else
    Log::Warning("No Localization for Item {}", item.Id());
}
