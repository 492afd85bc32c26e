#pragma once

#include "engine/data/resources.h"
#include "services/ads/placement_reward.h"

class Animator;
class TextView;

// The screen over an arcade game: score, wins and hearts, and the how-to, pause and game-over panels. A win
// icon or a heart is a node whose first child is the picture that comes or goes.
class MinigameUI : public Component {
 public:
  static void Describe(Type<MinigameUI>& type);

  void ResetWins(int max);
  void ResetFails(int max);
  void AddWin();
  void AddFail();
  void UpdateScore(const std::string& newScore);
  void ShowTutorial(const Node& content);
  // Showing it also records a new best score.
  void ShowGameOver(bool show, bool win, bool allowRevive, bool quitOverride);
  bool IsPaused() const;

  // The buttons.
  void ResetButton();
  void TogglePause();
  void ForceGameover();
  void ReviveWithAd();
  void DoubleReward();
  void CloseMinigame();

  void OnWake() override;
  void OnUpdate() override;

  Handle<Animator> winAnimation;

 private:
  void ReviveAdCompleted(const PlacementReward& placement, bool completed);
  void DoubleRewardAdCompleted(const PlacementReward& placement, bool completed);
  void OnIntertstitialLoaded(bool /*ok*/) {}
  Routine ExtraTicketAnimation();

  std::vector<Handle<TextView>> gameOverTitle, scoreTexts;
  Handle<TextView> highscoreTexts;
  Handle<Node> failsContainer, winsContainer, timerContainer;
  Template<> winTemplate, failTemplate;
  Handle<Node> gameOverScreen, pauseScreen, tutorialScreen, tutorialImage;
  Handle<Node> reviveButton, doubleRewardButton, extraTicket;
  // The last heart that is still full, and the next win icon.
  int currentFail = 0;
  int currentWin = 0;
  Handle<TextView> rewardTimer;
};
