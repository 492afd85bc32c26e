/*
 * Lists the fields of an activity's first-appearance settings for the data layer; the delay is
 * split over months, days and hours, and each string given to Field is the name its member is
 * described under.
 */
#include "narrative/scenes/activity_setter_info.h"

#include "engine/data/describe.h"

namespace Quenlow::NarrativeEngine {

void ActivitySetterInfo::Describe(Type<ActivitySetterInfo>& type) {
  using Self = ActivitySetterInfo;
  type.Field("id", &Self::id).Names("activity id").Field("monthsFromNow", &Self::monthsFromNow);
  type.Field("daysFromNow", &Self::daysFromNow).Field("hoursFromNow", &Self::hoursFromNow);
  type.Field("SaveManangerVariableToSafeAppearDate", &Self::SaveManangerVariableToSafeAppearDate);
  type.Field("showAlertInFirstAppear", &Self::showAlertInFirstAppear);
  type.Field("checkIfOldUserToSkipWait", &Self::checkIfOldUserToSkipWait);
}

}  // namespace Quenlow::NarrativeEngine
