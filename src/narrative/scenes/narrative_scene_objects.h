#pragma once

#include "narrative/records/activity_list.h"
#include "narrative/scenes/n_scene_object.h"
#include "platform/date_time.h"

namespace Quenlow::Dialogue {
class VeskFlowchart;
}

namespace Quenlow::NarrativeEngine {

// As it is created, runs a script's block "SceneObjectCall" and gives activities of its scene their first
// appear date.
class NSceneObjectBase : public NSceneObject {
 public:
  static void Describe(Type<NSceneObjectBase>& type);

  void OnWake() override;
  // By the device's clock. An activity that has a date keeps it.
  void SetActivitiesAppearDate();

 protected:
  std::string flowchartIdentifier;
  std::vector<int> activitiesIdsToSetTimeAppearDate;
  std::vector<int> hoursToAddFromFirstSetDate;
  Handle<Dialogue::VeskFlowchart> flowchart;
};

// At every load, confines its activities to the same days of the year 2020.
class ActivityAppearDateSetterSceneObject : public NSceneObject {
 public:
  static void Describe(Type<ActivityAppearDateSetterSceneObject>& type);

  DateTime StartDate() const { return {kYear, startMonth, startDay}; }
  DateTime EndDate() const { return {kYear, endMonth, endDay}; }
  ActivityList Activities() const { return RecordsOf(activities); }
  ForcedActivities OnSceneLoadStart(ForcedActivities overwrittenActivities) override;

 private:
  static constexpr int kYear = 2020;

  int startDay = 1, startMonth = 1;
  int endDay = 1, endMonth = 1;
  ActivityHandles activities;
};

// Forces its activities until the date that a variable of the collection "Dates" holds.
class VariableDateSpecificActivities : public NSceneObject {
 public:
  static void Describe(Type<VariableDateSpecificActivities>& type);
  ForcedActivities OnSceneLoadStart(ForcedActivities overwrittenActivities) override;

 private:
  std::string dateID;
  ActivityHandles activitiesToAdd;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NSceneObjectBase;
