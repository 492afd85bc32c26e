#pragma once

#include <string>

namespace Quenlow::CentrilizedManager {

// What a rewarded video paid. Empty for every outcome but a granted reward.
struct PlacementReward {
  PlacementReward() = default;
  PlacementReward(std::string placementName, std::string type, int amount)
      : PlacementName(std::move(placementName)), Type(std::move(type)), Amount(amount) {}

  std::string PlacementName;
  // The reward's name, as the placement is configured.
  std::string Type;
  double Amount = 0;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::PlacementReward;
