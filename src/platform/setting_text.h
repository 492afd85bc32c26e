#pragma once

#include <string>
#include <string_view>

#include "platform/settings.h"

// A constant text that a deployment can replace through the setting of that name.
struct SettingText {
  std::string Value() const { return Settings::GetString(setting, fallback); }
  operator std::string() const { return Value(); }

  std::string_view setting;
  std::string_view fallback;
};
