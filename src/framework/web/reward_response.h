#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Quenlow::Http {

// One reward of a claim.
struct RewardResponseData {
  static void Describe(Type<RewardResponseData>& type);

  std::optional<std::string> reply;
  int quantity = 0;
  std::optional<std::string> reward_type;
  std::optional<std::string> reward_name;
};

// The reward service's answer to a claimed code. A text that it left out has no value.
struct RewardResponse {
  static void Describe(Type<RewardResponse>& type);

  int success = 0;
  std::optional<std::string> reply;
  // For the player to read.
  std::optional<std::string> message;
  std::optional<std::string> game;
  std::vector<RewardResponseData> bundles;
};

using OnRewardResponse = Event<const RewardResponse&>;

class RewardResponseParser {
 public:
  // None when the text is not such a record.
  static std::optional<RewardResponse> ParseData(std::string_view data);
};

}  // namespace Quenlow::Http
