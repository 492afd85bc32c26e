/*
 * Fills the reveal of an item and reports its end to the game manager; unlike the diary's reveal,
 * it leaves the camera alone.
 */
#include "game/diary/items_ruz_modal.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "game/manager/zukis_game_manager.h"
#include "game/shops/item_texts.h"
#include "narrative/inventory/inventories_record.h"
#include "services/localisation/localisation.h"

namespace Quenlow::CentrilizedManager {

REGISTER_TYPE(ItemsRUZModal);

void ItemsRUZModal::Describe(Type<ItemsRUZModal>& type) {
  type.Base<RevealModal>().Field("itemPicture", &ItemsRUZModal::itemPicture);
  type.Field("itemDescription", &ItemsRUZModal::itemDescription);
}

void ItemsRUZModal::SetItemID(int value) {
  // Starts the reveal even when no item is found, so that closing still reaches OnRevealEnded. The
  // picture and text then keep their earlier contents.
  Begin();
  const InventoryItemBase* item =
      InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, value);
  if (!item) return;
  localizationstring = ItemTexts::Key(*item);
  itemPicture->SetSprite(item->Sprite());
  itemDescription->SetText(Localisation::Text(localizationstring));
}

void ItemsRUZModal::OnRevealEnded() { ZukisGameManager::ItemRUZEnded(); }

}  // namespace Quenlow::CentrilizedManager
