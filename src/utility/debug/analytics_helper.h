#pragma once

#include <string_view>

namespace Vadu_Framework {

// Sends an event without parameters to the engine's analytics, and logs how that went.
class AnalyticsHelper {
 public:
  static constexpr bool DebugResult = true;

  // Does nothing while analytics is disabled.
  static void CustomEvent(std::string_view customEventName);
};

}  // namespace Vadu_Framework
