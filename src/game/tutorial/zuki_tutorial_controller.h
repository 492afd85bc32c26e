#pragma once

#include <vector>

#include "engine/core/component.h"
#include "narrative/scenes/activity_setter_info.h"
#include "narrative/tutorial/tutorial_keys.h"

// Knows whether the opening tutorial is over. Until it is, it holds the Back key; afterwards, it gives the
// first stories their dates.
class ZukiTutorialController : public Component {
 public:
  using ActivitySetterInfo = Quenlow::NarrativeEngine::ActivitySetterInfo;

  // How long the list was when its activities were last given dates.
  static constexpr std::string_view PREFERENCE_NAME = "ENDTuto_Activities";

  static void Describe(Type<ZukiTutorialController>& type);

  // The first call of a run rewinds a part of the tutorial that was left half done.
  static bool Finished();
  // Resets them all if the base step is finished and any of the others is not.
  static void CheckFinishing(TutorialKeys baseKey, const std::vector<TutorialKeys>& keys);
  static bool IsOldUser();

  // Skips activities that have a date already.
  void SetActivitiesAppearDate();
  // For the event lists of those two steps.
  void OnTriggerCabinIntro();
  void OnFinishCabinFirstTime() { SetActivitiesAppearDate(); }

  void OnWake() override;

  std::vector<ActivitySetterInfo> activitiesToSet;
};
