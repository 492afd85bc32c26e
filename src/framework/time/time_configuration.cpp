/*
 * Turns a moment into a block of the day, and a block into its period. Periods have no stored
 * start: each begins where the blocks of the ones before it in colorByPeriod end, so reordering
 * that map or changing one blocksOnDay moves the later periods.
 */
#include "framework/time/time_configuration.h"

#include "engine/data/describe.h"

namespace Quenlow::TimeManager {

REGISTER_TYPE(TimeConfiguration);

void TimeManagementUI::Describe(Type<TimeManagementUI>& type) {
  type.Field("periodColor", &TimeManagementUI::periodColor)
      .Field("textColor", &TimeManagementUI::textColor)
      .Field("blocksOnDay", &TimeManagementUI::blocksOnDay)
      .Field("ownerPeriod", &TimeManagementUI::ownerPeriod);
}

void TimeConfiguration::Describe(Type<TimeConfiguration>& type) {
  type.Field("minuteDuration", &TimeConfiguration::minuteDuration)
      .Field("hourDurationInMinutes", &TimeConfiguration::hourDurationInMinutes)
      .Field("dayDuration", &TimeConfiguration::dayDuration)
      .Field("dayPeriodNames", &TimeConfiguration::dayPeriodNames)
      .Field("colorByPeriod", &TimeConfiguration::colorByPeriod);
  type.Check(&TimeConfiguration::Check);
}

void TimeConfiguration::Check(Checker& check) const {
  if (minuteDuration <= 0 || hourDurationInMinutes <= 0 || dayDuration <= 0)
    check.Problem("every duration must be above zero");
}

int TimeConfiguration::GetCurrentTimePeriod(DateTime referenceTime) const {
  // Keeps the division and the remainder below from meeting a zero.
  if (hourDurationInMinutes <= 0 || dayDuration <= 0) return 0;
  const TimeSpan elapsed = referenceTime - DateTime(2000, 1, 1);
  // Counts whole blocks since midnight on 1 January 2000. With 60-minute blocks and 24 to a day,
  // 15:40 on 2 January 2000 is block 39, and 39 % 24 gives 15.
  const int64_t blocks = elapsed.Ticks() / TimeSpan::kTicksPerMinute / hourDurationInMinutes;
  return static_cast<int>(blocks % dayDuration);
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int index) const {
  if (index < 0 || index > dayDuration) return eDayPeriods::none;
  int start = 0;
  // With Sunrise at 6 blocks and Day at 6, index 7 misses 0 to 5, start moves to 6, and 7 falls
  // within Day's 6 to 11.
  for (const auto& [period, entry] : colorByPeriod) {
    if (index >= start && index < start + entry.blocksOnDay) return period;
    start += entry.blocksOnDay;
  }
  return eDayPeriods::none;
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
  const TimeManagementUI* entry = colorByPeriod.Find(period);
  return entry ? entry->blocksOnDay : 0;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() {
  std::vector<TimeManagementUI> blocks;
  for (auto& [period, entry] : colorByPeriod) {
    // Written into the stored entry itself, so that the copies below carry their period; this is
    // why the method is not const.
    entry.ownerPeriod = period;
    for (int i = 0; i < entry.blocksOnDay; ++i) blocks.push_back(entry);
  }
  while (std::ssize(blocks) < dayDuration) blocks.push_back({.textColor = {0.5f, 0.5f, 0.5f, 1}});
  return blocks;
}

}  // namespace Quenlow::TimeManager
