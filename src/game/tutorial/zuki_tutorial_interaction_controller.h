#pragma once

#include "game/taps/n_zukiholm_interaction_controller.h"

class Animator;

// Zuki's tap handler in the opening tutorial. It lends his script the pointing hands, his welcome and the
// camera.
class ZukiTutorialInteractionController : public NZukiholmInteractionController {
 public:
  static void Describe(Type<ZukiTutorialInteractionController>& type);
  // The one that woke last; null once it is gone.
  static ZukiTutorialInteractionController* instance();

  void RunAnimationActivity(const std::string& parameter);
  void ShowHideTapHand(bool status);
  void ShowHideSwipeHand(bool status);
  void ContinueFlowChart(const std::string& blockName);
  // Step 1 looks at the shell farm, and step 2 back at Zuki.
  void FocusToPoint(int step);
  // Runs the block "Init" once the welcome has played.
  void InitCoolDown();

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  Handle<Node> tapHand;
  Handle<Node> swipeHand;
  Handle<Node> zukiWelcome;
  Handle<Animator> zukiWelcomeAnim;
};
