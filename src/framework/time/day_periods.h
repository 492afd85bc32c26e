/*
 * Names the periods of a game day; none marks a block without one.
 */
#pragma once

#include "engine/data/enum_info.h"

namespace Quenlow::TimeManager {

enum class eDayPeriods { none, Sunrise, Day, Noon, Night };
DESCRIBE_ENUM(eDayPeriods, none, Sunrise, Day, Noon, Night);

}  // namespace Quenlow::TimeManager

using Quenlow::TimeManager::eDayPeriods;
