/*
 * Turns an authored number and its unit into a time span. The unit picks the conversion, so 1.5
 * with Hours gives 90 minutes.
 */
#include "utility/time_object.h"

#include "engine/data/describe.h"

namespace Vadu_Framework {

void TimeObject::Describe(Type<TimeObject>& description) {
  description.Field("value", &TimeObject::value).Field("type", &TimeObject::type);
}

TimeSpan TimeObject::TimeSpan() const {
  switch (type) {
    case TimeObjectType::Miliseconds:
      return ::TimeSpan::FromMilliseconds(value);
    case TimeObjectType::Seconds:
      return ::TimeSpan::FromSeconds(value);
    case TimeObjectType::Minutes:
      return ::TimeSpan::FromMinutes(value);
    case TimeObjectType::Hours:
      return ::TimeSpan::FromHours(value);
    case TimeObjectType::Days:
      return ::TimeSpan::FromDays(value);
  }
  // Reached only if type holds a number outside the enumeration.
  return {};
}

}  // namespace Vadu_Framework
