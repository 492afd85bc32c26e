#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AttributionEvent {
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string token;
  std::vector<std::pair<std::string, std::string>> partnerParameters = {};
  std::optional<Revenue> revenue = {};
};

// The service that ties installs and spending to advertising campaigns.
namespace Attribution {

void TrackEvent(const AttributionEvent& event);
void ForgetDevice();

}  // namespace Attribution
