/*
 * Holds what minigames on activities share: the interface, the announcements of start and end
 * under the activity's id, and the sorting of reward chunks into two pools. Init creates the
 * interface or reuses the one there is, and links it back to this controller. ConfigureRewards
 * rebuilds both pools from the configured chunks and asks the subclass whether the game is
 * overused. Picking a prize is left to the subclass.
 */
#include "minigames/island/minigame_interaction_controller_base.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/inventory/gifts.h"
#include "narrative/inventory/inventory_record_base.h"
#include "narrative/inventory/n_inventory_manager.h"

using Self = MinigameInteractionControllerBase;

void RewardPoolChunk::Describe(Type<RewardPoolChunk>& type) {
  type.Field("itemId", &RewardPoolChunk::itemId)
      .Field("inventoryType", &RewardPoolChunk::inventoryType)
      .Field("gameUsageRange", &RewardPoolChunk::gameUsageRange)
      .Field("rewards", &RewardPoolChunk::rewards)
      .Field("chunkType", &RewardPoolChunk::chunkType);
}

RewardPoolChunk::RewardPoolChunk(int itemId, eInventoryType inventoryType, RewardPoolChunkType chunkType,
                                 std::vector<DailyItemStruct> rewards)
    : itemId(itemId), inventoryType(inventoryType), rewards(std::move(rewards)), chunkType(chunkType) {}

bool RewardPoolChunk::OwnsRequiredItem() const {
  // An item that cannot be found counts as not owned, which keeps its Required chunk out of the
  // pool.
  const Self::Item* item = Self::ItemOf({.invType = static_cast<int>(inventoryType), .itemId = itemId});
  return item && item->IsUnlocked();
}

void MinigameInteractionControllerBase::Describe(Type<Self>& type) {
  type.Base<NInteractionController>();
  type.Field("rewards", &Self::rewards).Field("maxGamesForOverUse", &Self::maxGamesForOverUse);
  type.Field("setObjects", &Self::setObjects).Field("uiPrefab", &Self::uiPrefab).Field("ui", &Self::ui);
  type.Operation("EndMinigame", &Self::EndMinigame).Operation("HideObjects", &Self::HideObjects);
  type.Check([](const Self& game, Checker& check) {
    for (const RewardPoolChunk& chunk : game.rewards)
      for (const DailyItemStruct& reward : chunk.rewards) DeclareGift(check, reward.invType, reward.itemId);
  });
}

Self::Item* MinigameInteractionControllerBase::ItemOf(const DailyItemStruct& reward) {
  // Either lookup can come up empty, the inventory for the type or the item for the id. Both end
  // in null, so one test by the caller covers them.
  auto* inventory = NInventoryManager::GetInventoryFromType(static_cast<eInventoryType>(reward.invType));
  return inventory ? inventory->GetItemById(reward.itemId) : nullptr;
}

void MinigameInteractionControllerBase::Init() {
  NInteractionController::Init();
  // Without a prefab, a ui that was set in the data is not linked to this controller either.
  if (!uiPrefab) return;
  if (!ui) ui = Instantiate(*uiPrefab, GetUIParent());
  ui->SetInteractionController(this);
  ui->GetNode().MoveToLastSibling();
}

// The interface lives outside the activity, and each visit would leave one behind.
void MinigameInteractionControllerBase::OnDestroy() {
  if (uiPrefab && ui) ui->GetNode().Destroy();
}

void MinigameInteractionControllerBase::OnMinigameStart() {
  onMinigameStart().Raise(ActivityController()->Id());
}

void MinigameInteractionControllerBase::OnMinigameEnd() {
  onMinigameEnds().Raise(ActivityController()->Id());
}

// The status is the active state handed to each object, so false is what hides them and true
// brings them back.
void MinigameInteractionControllerBase::HideObjects(bool status) {
  for (const Handle<Node>& object : setObjects) SetObjectStatus(*object, status);
}

void MinigameInteractionControllerBase::SetObjectStatus(Node& object, bool status) {
  object.SetActive(status);
}

void MinigameInteractionControllerBase::ConfigureRewards() {
  // Both are emptied first, since a second call would otherwise append the same prizes again and
  // shift the odds.
  rewardPool.clear();
  overUsedPool.clear();
  // Base and Required chunks go on to rewardPool even when the game is overused; overuse fills the
  // second pool besides and does not replace the first.
  for (const RewardPoolChunk& chunk : rewards)
    if (chunk.chunkType != RewardPoolChunkType::OverUse || IsGameOverUsed()) AddToItsPool(chunk);
}

void MinigameInteractionControllerBase::AddToItsPool(const RewardPoolChunk& chunk) {
  if (chunk.chunkType == RewardPoolChunkType::Required && !chunk.OwnsRequiredItem()) return;
  Pool& pool = chunk.chunkType == RewardPoolChunkType::OverUse ? overUsedPool : rewardPool;
  pool.insert(pool.end(), chunk.rewards.begin(), chunk.rewards.end());
}
