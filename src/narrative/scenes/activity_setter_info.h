#pragma once

#include <string>

#include "engine/core/object.h"

namespace Quenlow::NarrativeEngine {

// How long after the tutorial an activity first appears.
struct ActivitySetterInfo {
  static void Describe(Type<ActivitySetterInfo>& type);

  int id = 0;
  int monthsFromNow = 0;
  int daysFromNow = 0;
  int hoursFromNow = 0;
  // A variable of "Dates" that is given the date too.
  std::string SaveManangerVariableToSafeAppearDate;
  bool showAlertInFirstAppear = false;
  // A returning player need not wait.
  bool checkIfOldUserToSkipWait = false;
};

}  // namespace Quenlow::NarrativeEngine
