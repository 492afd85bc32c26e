#pragma once

#include "engine/core/object.h"
#include "platform/date_time.h"

namespace Quenlow::NarrativeEngine {

class NActivityData;

// An activity that takes the place of every scene load until something ends it. Time alone does not.
class WaitActivity {
 public:
  struct Data {
    static void Describe(Type<Data>& type);

    int id = 0;
    bool end = false;
  };

  // False, with an error, unless the activity's appear mode is OnlyShowThis.
  static bool Overwrite(int id, TimeSpan durationFromNow);
  static bool Overwrite(int id, DateTime startDate, DateTime endDate);
  // Before the end date, this takes effect only at a later store or start.
  static void EndOverwrite();
  static void ResetData();

  // Null when none is pending.
  static NActivityData* ActivityData();
  static TimeSpan LeftWaitTime();

  static std::optional<Data> SavedData();
  // Given none, it only has the stored one read again.
  static void SetSavedData(const std::optional<Data>& data);
};

}  // namespace Quenlow::NarrativeEngine
