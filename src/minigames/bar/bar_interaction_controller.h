#pragma once

#include "engine/render/sprite.h"
#include "minigames/island/minigame_interaction_controller_base.h"

class BarMinigameController;
class SpriteView;

// A shift at Dazi's bar. It begins as soon as its activity is spawned, and lasts until the player leaves.
class BarInteractionController : public MinigameInteractionControllerBase {
 public:
  static void Describe(Type<BarInteractionController>& type);

  void Init() override;
  void OnFirstFrame() override;
  void OnPointerClick(PointerEvent&) override {}
  void OnMinigameEnd() override;
  void OnDisable() override;
  Item* SelectPrize() override { return rewardPool.empty() ? nullptr : ItemOf(rewardPool.front()); }
  bool IsGameOverUsed() const override { return false; }
  Node* GetUIParent() const override;

  int winsToReward = 1;

 private:
  void DressClients();
  Routine FocusAndStart();

  std::vector<Handle<SpriteView>> clientsImages;
  std::vector<Sprite> allClientsSprites;
  Handle<BarMinigameController> gameController;
  bool onShift = false;
};
