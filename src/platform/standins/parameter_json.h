#pragma once

#include "platform/analytics_parameter.h"
#include "platform/standins/service_log.h"

// The parameters as one object, in their order.
inline ServiceLog::Args ParameterJson(const AnalyticsParameters& parameters) {
  auto object = ServiceLog::Args::object();
  for (const AnalyticsParameter& parameter : parameters)
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  return object;
}
