#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/settings.h"

// Counts the player's sessions, and tells the attribution service of the second, fourth and eighth.
class AttributionSessionTracking : public Component {
 public:
  static constexpr std::string_view kTotalSessionsKey = "TotalSessions";

  static void Describe(Type<AttributionSessionTracking>& type);

  void OnFirstFrame() override;

 private:
  void CountSession() const;

  std::vector<int> itteratorToSendMetric = {2, 4, 8};
  std::vector<std::string> attributionEventToSend = Settings::GetList("attribution.sessionTokens");
};
