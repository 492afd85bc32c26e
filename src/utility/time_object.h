#pragma once

#include "engine/core/object.h"
#include "engine/data/enum_info.h"
#include "platform/date_time.h"

namespace Vadu_Framework {

enum class TimeObjectType { Miliseconds, Seconds, Minutes, Hours, Days };
DESCRIBE_ENUM(TimeObjectType, Miliseconds, Seconds, Minutes, Hours, Days);

// A length of time as it is authored: {value: 1.5, type: Hours}.
struct TimeObject {
  static void Describe(Type<TimeObject>& description);

  ::TimeSpan TimeSpan() const;
  operator ::TimeSpan() const { return TimeSpan(); }

  double value = 0;
  TimeObjectType type = TimeObjectType::Miliseconds;
};

}  // namespace Vadu_Framework
