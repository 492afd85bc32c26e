#pragma once

#include "narrative/activities/n_activity_controller.h"
#include "narrative/records/activity_list.h"
#include "narrative/scenes/n_scene_object.h"

// Until the ski lodge is repaired, picks its whole cast: by the stage of the work, the tools at hand and the
// hour.
class SkieLodgeSceneObject : public NSceneObject {
 public:
  using ActivityHandles = Quenlow::NarrativeEngine::ActivityHandles;

  static void Describe(Type<SkieLodgeSceneObject>& type);
  static std::vector<int> GetIds(const ActivityHandles& activities);

  ForcedActivities OnSceneLoadStart(ForcedActivities overwrittenActivities) override;
  void OnSceneLoadEnd(Quenlow::NarrativeEngine::NSceneController& controller,
                      const ForcedActivities&) override;
  bool OnlyLoadOverwrittenActivities() override;

 private:
  // Null for a stage below the first.
  const ActivityHandles* DayCast(int stage) const;

  ActivityHandles backgroundActivities;
  ActivityHandles stepZeroNoOutfitActivities;
  ActivityHandles stepZeroWithOutfitActivities;
  ActivityHandles stepOneNoSawActivities;
  ActivityHandles stepOneWithSawActivities;
  ActivityHandles stepTwoActivities;
  ActivityHandles stepThreeActivities;
  ActivityHandles stepFourActivities;
  ActivityHandles stepFiveActivities;
  Handle<Quenlow::NarrativeEngine::NActivityController> activityController;
};
