#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/clock.h"

class SayDialog;

using SavedValue = std::variant<bool, int, float, std::string, DateTime>;

// A persistent variable as a script sees it.
struct SavedVariable {
  // The GUID as text.
  std::string key;
  // "Currency:Currency_0_Shells"
  std::string shownName;
  // Its present value, which also tells its type.
  SavedValue value;
};

// What scripts need from the layers above. Each of those fills in its own members before main, and nothing
// changes them after:
//
//   const bool kFilled = (ScriptHost::Get().now = &NTimeManager::CurrentTime);
struct ScriptHost {
  static ScriptHost& Get();

  // By "Collection/Name" or GUID.
  std::optional<SavedVariable> (*findSaved)(std::string_view reference) = nullptr;
  // `value` comes holding the wanted type, and is left alone when there is no such variable.
  void (*readSaved)(std::string_view key, SavedValue& value) = nullptr;
  void (*writeSaved)(std::string_view key, const SavedValue& value) = nullptr;

  DateTime (*now)() = &Clock::Now;
  DateTime (*today)() = &Clock::Today;

  // The text of a key in the player's language.
  std::optional<std::string> (*localise)(std::string_view key) = nullptr;

  // The live window for a dialog's name, or for "_DefaultSay_".
  SayDialog* (*sayDialog)(const std::string& name) = nullptr;
};
