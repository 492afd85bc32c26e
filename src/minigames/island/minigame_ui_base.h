#pragma once

#include "engine/core/component.h"

class MinigameInteractionControllerBase;

// The interface of a minigame that is played on an activity.
class MinigameUIBase : public Component {
 public:
  virtual void SetInteractionController(Handle<MinigameInteractionControllerBase> controller) {
    gameInteractionController = controller;
  }
  virtual void OnAppear() = 0;
  virtual void OnDisappear() = 0;
  // The player asks to leave.
  virtual void MinigameShouldDismiss() = 0;

 protected:
  Handle<MinigameInteractionControllerBase> gameInteractionController;
};
