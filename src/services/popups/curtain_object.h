#pragma once

#include <string>

#include "services/popups/navigation_item.h"

// A curtain that is drawn across the screen with the states "Enter" and "Exit".
class CurtainObject : public NavigationItem {
 public:
  static void Describe(Type<CurtainObject>& type);

  Handle<Animator> CurtainAnimator() const { return curtainAnimation; }
  void RunAnimation(const std::string& stateName);
  void EnterExitOnTime(float seconds);
  // For an event of the animation.
  void AnimationEnded() { animationEndedCallback(); }

  void OnFirstFrame() override { FindAnimator(); }

  Action animationEndedCallback;

 private:
  void FindAnimator();

  Handle<Animator> curtainAnimation;
};
