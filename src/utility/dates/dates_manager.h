#pragma once

#include "platform/date_time.h"

namespace Vadu_Framework {

// The game's named dates, such as that of the last scene shuffle. They survive a restart, to the second.
class DatesManager {
 public:
  static constexpr std::string_view DateKey = "SavedDateKey_";

  static void UpdateDate(const std::string& key, DateTime date);
  // The minimum date for a name that was never set.
  static DateTime GetDate(const std::string& key);
  static void LoadData();
  static void SaveData();
};

}  // namespace Vadu_Framework
