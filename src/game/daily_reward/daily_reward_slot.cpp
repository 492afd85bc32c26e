/*
 * Draws one slot of the reward row from its reward and its place against the current index; the
 * popup then reads the sprite back for its own icon.
 */
#include "game/daily_reward/daily_reward_slot.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_item_base.h"

REGISTER_TYPE(DailyRewardSlot);

void DailyRewardSlot::Describe(Type<DailyRewardSlot>& type) {
  using Self = DailyRewardSlot;
  type.Field("checkImage", &Self::checkImage).Field("rewardImage", &Self::rewardImage);
  type.Field("amount", &Self::amount).Field("unclaimedImage", &Self::unclaimedImage);
}

void DailyRewardSlot::Configure(int invType, int itemId, int count, int listIndex, int currentRewardIndex) {
  const auto type = static_cast<eInventoryType>(invType);
  // An unknown item leaves the earlier picture in place, while the count is still updated.
  if (const InventoryItemBase* item = InventoriesRecord::GetItemFromInventoryTypeAndId(type, itemId))
    rewardImage->SetSprite(item->Sprite());
  amount->SetText(std::to_string(count));
  // With the current index at 3, slot 1 shows the check, slot 3 only its picture, and slot 5 its
  // picture with the unclaimed mark.
  checkImage->SetActive(listIndex < currentRewardIndex);
  rewardImage->GetNode().SetActive(listIndex >= currentRewardIndex);
  unclaimedImage->SetActive(listIndex > currentRewardIndex);
}

const Sprite& DailyRewardSlot::GetRewardSprite() const { return rewardImage->GetSprite(); }
