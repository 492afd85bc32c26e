#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ordered_map.h"
#include "engine/data/resources.h"
#include "framework/time/day_periods.h"
#include "platform/date_time.h"

class Checker;

namespace Quenlow::TimeManager {

// One period's share of the day, and how a day bar shows it.
struct TimeManagementUI {
  static void Describe(Type<TimeManagementUI>& type);

  Color periodColor{1, 1, 1, 1};
  Color textColor{0, 0, 0, 1};
  int blocksOnDay = 1;
  eDayPeriods ownerPeriod = eDayPeriods::none;
};

using TimeManagementUIDictionary = OrderedMap<eDayPeriods, TimeManagementUI>;

// Divides the day into blocks, normally hours, and gives each period one unbroken run of them, in authored
// order from midnight.
class TimeConfiguration : public Record {
 public:
  static constexpr std::string_view AssetConfigPath = "Assets/Resources/TimeConfig/";
  static constexpr std::string_view AssetName = "TimeConfig.asset";

  static void Describe(Type<TimeConfiguration>& type);
  static std::string AssetDef() { return std::string(AssetConfigPath).append(AssetName); }

  // The block of the day that a moment falls in.
  int GetCurrentTimePeriod(DateTime referenceTime) const;
  eDayPeriods GetPeriobByBlockIndex(int index) const;
  // The two together.
  eDayPeriods PeriodAt(DateTime time) const { return GetPeriobByBlockIndex(GetCurrentTimePeriod(time)); }
  int GetBlocksPerPeriod(eDayPeriods period) const;
  // An entry for each block; blank ones fill whatever the periods leave of the day.
  std::vector<TimeManagementUI> GetArrangedTimeDay();

  // In seconds.
  int blockDuration() const { return minuteDuration * hourDurationInMinutes; }
  int dayLenght() const { return dayDuration; }
  const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }

  int minuteDuration = 60;
  int hourDurationInMinutes = 60;
  int dayDuration = 24;
  std::vector<std::string> dayPeriodNames{"Day", "Night"};
  TimeManagementUIDictionary colorByPeriod;

 private:
  void Check(Checker& check) const;
};

}  // namespace Quenlow::TimeManager

using Quenlow::TimeManager::TimeConfiguration;
