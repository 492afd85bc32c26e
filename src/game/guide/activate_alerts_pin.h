#pragma once

#include "engine/core/component.h"

class Animator;

// Brings the checklist's pin onto the HUD: after the tutorial until the list has been opened once, and from
// then on whenever a finished hint waits to be claimed.
class ActivateAlertsPin : public Component {
 public:
  static void Describe(Type<ActivateAlertsPin>& type);

  void RunAnimation();
  void StopAnimation();
  void LoadAtStartScene();

  void OnFirstFrame() override;

 private:
  void OnSceneIsReady() { LoadAtStartScene(); }
  void Play(std::string_view state);

  // This node's own unless another is named.
  Handle<Animator> animator;
};
