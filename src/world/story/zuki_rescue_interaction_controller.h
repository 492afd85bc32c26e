#pragma once

#include "engine/core/routine.h"
#include "game/taps/narrative_interaction_controller.h"

// Zuki, out on a rescue. It keeps the map away while the wait activity lasts; then it moves the story on and
// shows the homecoming.
class ZukiRescueInteractionController : public NarrativeInteractionController {
 public:
  static void Describe(Type<ZukiRescueInteractionController>& type);

  // Ends the rescue, once.
  void UnlockAndOverride();
  void SetRescueBoatNextAppearDate();
  // Shows the homecoming, and does nothing else.
  void OverrideActivity() { Start(WaitToREload()); }

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  Routine CheckUnlockAndOverride();
  Routine WaitToREload();

  // The first also names the scene.
  std::vector<int> activityIDToOverride;
  int activityIDToSetAppearDate = 0;
  int hoursFromNowForAppearDate = 0;
  bool once = false;
  bool hasSceneBeenLoaded = false;
};
