#pragma once

#include "engine/data/resources.h"
#include "game/taps/world_minigame_events.h"
#include "minigames/island/minigame_ui_base.h"
#include "minigames/island/reward_pool_chunk.h"
#include "narrative/activities/n_interaction_controller.h"

namespace Quenlow::Inventory {
class InventoryItemBase;
}

// The tap handler of an activity that is a minigame. It creates the game's interface, tells the rest of the
// island when to stand back, and sorts the prizes into pools.
class MinigameInteractionControllerBase : public NInteractionController, public WorldMinigameEvents {
 public:
  using Item = Quenlow::Inventory::InventoryItemBase;
  using Pool = std::vector<DailyItemStruct>;

  static void Describe(Type<MinigameInteractionControllerBase>& type);

  // Null when the catalogue has none.
  static Item* ItemOf(const DailyItemStruct& reward);

  void Init() override;
  void OnPointerClick(PointerEvent&) override { OnMinigameStart(); }
  void OnDestroy() override;

  virtual void EndMinigame() { OnMinigameEnd(); }
  virtual void OnMinigameStart();
  virtual void OnMinigameEnd();
  void HideObjects(bool status);
  virtual void SetObjectStatus(Node& object, bool status);
  virtual void ConfigureRewards();
  virtual Item* SelectPrize() = 0;
  virtual bool IsGameOverUsed() const = 0;
  // Null for the top level.
  virtual Node* GetUIParent() const = 0;

  std::vector<RewardPoolChunk> rewards;
  int maxGamesForOverUse = 0;
  Pool rewardPool;
  Pool overUsedPool;

 protected:
  void AddToItsPool(const RewardPoolChunk& chunk);

  std::vector<Handle<Node>> setObjects;
  Template<MinigameUIBase> uiPrefab;
  Handle<MinigameUIBase> ui;
};
