#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A named text, whole number or real number that goes with an analytics event.
struct AnalyticsParameter {
  AnalyticsParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
  template <std::integral Integer>
  AnalyticsParameter(std::string name, Integer number)
      : name(std::move(name)), value(static_cast<int64_t>(number)) {}
  AnalyticsParameter(std::string name, double number) : name(std::move(name)), value(number) {}

  std::string name;
  std::variant<std::string, int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;
