#pragma once

#include "engine/core/component.h"

// The hub's way to the store's own review prompt.
class RateMeManager : public Component {
 public:
  static void Describe(Type<RateMeManager>& type);

  void CallPopup();
};

// Takes the player's answer to the game's own rating popup.
class RateMePopUpLogic : public Component {
 public:
  // 1 once the player has rated or declined for good.
  static constexpr std::string_view kAnsweredKey = "ShowRateMe";

  static void Describe(Type<RateMePopUpLogic>& type);

  // 0 rates now, 1 is later, 2 is never.
  void RateMeAnswer(int value);

  void OnWake() override;

 private:
  Handle<Node> iosStoreLogo;
  Handle<Node> androidStoreLogo;
};
