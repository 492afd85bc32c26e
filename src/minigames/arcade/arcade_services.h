#pragma once

#include <string>
#include <string_view>

#include "platform/analytics_parameter.h"

// Small things that the whole arcade does the same way.
namespace Arcade {

inline constexpr int kWinPoints = 50;

void PlaySound(std::string_view clipName);
// To both analytics services.
void Report(std::string_view event, const AnalyticsParameters& parameters = {});
// Five digits.
std::string ScoreText(int score);

}  // namespace Arcade
