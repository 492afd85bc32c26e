#pragma once

#include "narrative/scenes/narrative_scene_objects.h"

// While the way through the jungle is being opened, shows Zuki at the present obstacle, with or without the
// gear for it. It hides the HUD, and leaves it to the obstacle's script to bring that back.
class JungleUnlockSceneObject : public NSceneObjectBase {
 public:
  static void Describe(Type<JungleUnlockSceneObject>& type);

  ForcedActivities OnSceneLoadStart(ForcedActivities overwrittenActivities) override;
  void OnSceneLoadEnd(Quenlow::NarrativeEngine::NSceneController& controller,
                      const ForcedActivities&) override;

 private:
  void ReadProgress();
  // None outside the four steps.
  std::optional<int> StepActivity() const;

  int boots = 0;
  int kayak = 0;
  int gloves = 0;
  int spray = 0;
  int jungleUnlockSteps = 0;
  int unlockedJungle = 0;

  int zukiMudActivity = 4011;
  int zukiBootsActivity = 4012;
  int zukiDrownActivity = 4013;
  int zukiKayakActivity = 4014;
  int zukiSlideActivity = 4015;
  int zukiSwingActivity = 4016;
  int zukiMoscoActivity = 4017;
  int zukiSprayActivity = 4018;
};
