/*
 * Parses the record and walks the entries under "Analytics". An entry whose text differs from the
 * stored preference is written there and passed on to the analytics service; a protected key is
 * only logged.
 */
#include "services/analytics/remote_record.h"

#include <nlohmann/json.hpp>

#include "engine/data/record_json.h"
#include "framework/save/save_manager.h"
#include "platform/cloud_service.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/privacy/ccpa.h"

namespace {

// The copies that are set aside of a damaged save have names that begin with the save's own.
bool IsProtected(std::string_view key) {
  return key.starts_with(SaveManager::kCollectionPreference) || key == SaveManager::kOldSavePreference ||
         key == SaveManager::kOldSaveBackup || PrivacyKeys::Contains(key);
}

}  // namespace

void ApplyRemoteRecord(std::string_view json) {
  const auto record = ParseJson(json);
  if (!record || !record->is_object()) return Log::Error("The remote record is no JSON object: {:.80}", json);
  if (!record->contains("Analytics") || !record->at("Analytics").is_object()) return;
  for (const auto& [key, value] : record->at("Analytics").items()) {
    // Objects, arrays and nulls are passed over, and the preference they name keeps its value.
    if (value.is_structured() || value.is_null()) continue;
    // A string is taken as its bare characters, since dumping it as JSON would put quotes around
    // it.
    const std::string text = value.is_string() ? value.get<std::string>() : DumpJson(value);
    if (IsProtected(key)) {
      Log::Warning("The remote record may not set {}.", key);
    } else if (Preferences::GetString(key, " ") != text) {
      // A missing key reads as a single space in the comparison, so an empty text still differs
      // from it and is stored.
      Preferences::SetString(key, text);
      Cloud::Analytics::SetUserProperty(key, text);
    }
  }
}
