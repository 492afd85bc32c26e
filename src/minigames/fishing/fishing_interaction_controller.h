#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "minigames/island/minigame_interaction_controller_base.h"

class Animator;
class FishingMinigameController;
class SpriteView;

// Zuki fishing. Now and then a sign shows a bite, and a tap on it starts a game. What can be caught depends
// on how much has been caught lately.
class FishingInteractionController : public MinigameInteractionControllerBase {
 public:
  static void Describe(Type<FishingInteractionController>& type);

  void Init() override;
  void OnPointerClick(PointerEvent& event) override;
  void OnDisable() override;
  void EndMinigame() override;
  void ConfigureRewards() override;
  // Counts a catch, unless there is nothing to catch.
  std::optional<DailyItemStruct> SelectReward();
  Item* SelectPrize() override;
  bool IsGameOverUsed() const override;
  Node* GetUIParent() const override { return nullptr; }

  // A catch is paid here, before it is shown.
  void OnUserInteractionEnds(bool success);

  void OnRewardAnimationEnds();
  void DoPoleBack();
  void OnGameAnimationEnds();

 private:
  Routine SetTimeToShowSign();
  void ShowSign(bool shown);
  void OnFocused();
  void RefreshWindow() const;
  Sprite PictureOfCatch() const;

  Handle<Node> rewardOrigin;
  Handle<SpriteView> rewardIcon;
  Handle<SpriteView> upperHeadIcon;
  Handle<FishingMinigameController> minigameController;
  Handle<Animator> animator;
  // The shortest and the longest wait for a bite.
  Vec2 waitTimeValues{0};
  float showWarningTime = 2;
  Handle<Node> warningSign;
  Handle<Node> hookImage;
  Sprite trashIcon;
  Sprite shellIcon;
  Item* currentReward = nullptr;
  DailyItemStruct currentItem;
  int reloadTimeInSeconds = 0;
  RoutineHandle signCycle;
  bool playing = false;
};
