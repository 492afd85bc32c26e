#pragma once

#include <vector>

#include "engine/core/component.h"

class TextView;

// What a game's button says about its ticket.
struct MinigameButton {
  static void Describe(Type<MinigameButton>& type);

  Handle<TextView> timer;
  Handle<Node> timerContainer;
  Handle<Node> ticketAvailable;
};

// The arcade's popup: the player's tickets, a button for each game, and one for the prize wheel.
class ArcadeController : public Component {
 public:
  static void Describe(Type<ArcadeController>& type);

  // Both are ignored while a game or the wheel is open.
  void LaunchMinigame(int gameIndex);
  void OpenSpinningWheel();

  void OnEnable() override;
  void OnUpdate() override;

  Handle<Node> inputBlockPanel;

 private:
  Handle<TextView> ticketDisplay;
  std::vector<MinigameButton> minigameButtons;
};
