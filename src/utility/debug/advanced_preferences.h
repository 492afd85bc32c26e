#pragma once

#include "platform/preferences.h"

namespace Vadu_Framework {

// Flags in the preferences store, kept as the integers 1 and 0. Any other number reads as false.
class AdvancedPreferences {
 public:
  static void SetBool(std::string_view key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
  static bool GetBool(std::string_view key, bool defaultValue = false) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
  }
};

}  // namespace Vadu_Framework
