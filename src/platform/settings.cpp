#include "platform/settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

namespace {

using Json = nlohmann::json;

struct SettingValues {
  std::map<std::string, std::string, std::less<>> texts;
};

auto& Texts() { return RunState<SettingValues>().texts; }

std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

void Merge(const Json& object, const std::string& prefix) {
  for (const auto& [name, value] : object.items()) {
    if (value.is_object()) {
      Merge(value, prefix + name + ".");
    } else if (value.is_null()) {
      Texts().erase(prefix + name);
    } else {
      Settings::Set(prefix + name, AsText(value));
    }
  }
}

}  // namespace

bool Settings::Has(std::string_view key) { return Texts().contains(key); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  auto found = Texts().find(key);
  return found == Texts().end() ? std::string(fallback) : found->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
  return NumberText::ParseInt(GetString(key)).value_or(fallback);
}
float Settings::GetFloat(std::string_view key, float fallback) {
  return NumberText::ParseFloat(GetString(key)).value_or(fallback);
}
double Settings::GetDouble(std::string_view key, double fallback) {
  return NumberText::ParseDouble(GetString(key)).value_or(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  return NumberText::ParseBool(GetString(key)).value_or(GetInt(key, fallback) != 0);
}

std::vector<std::string> Settings::GetList(std::string_view key) {
  std::string text = GetString(key);
  std::vector<std::string> items;
  if (Json array = Json::parse(text, nullptr, false); array.is_array()) {
    for (const Json& item : array) items.push_back(AsText(item));
  } else if (!text.empty()) {
    for (const std::string& item : TextTools::Split(text, ',')) items.push_back(TextTools::Trim(item));
  }
  return items;
}

void Settings::Set(std::string_view key, std::string_view value) { Texts()[std::string(key)] = value; }

void Settings::LoadDefaults(const std::filesystem::path& resourceFolder) {
  LoadFile(resourceFolder / "Settings.json");
  for (const std::string& name : Files::List(resourceFolder / "Settings")) {
    if (name.ends_with(".json")) LoadFile(resourceFolder / "Settings" / name);
  }
}

void Settings::LoadFile(const std::filesystem::path& file) {
  std::optional<std::string> text = Files::Read(file);
  if (!text) return;
  Json object = Json::parse(*text, nullptr, false, true);
  if (object.is_object()) {
    Merge(object, "");
  } else {
    Log::Warning("Ignoring {}: it is not a JSON object.", file.string());
  }
}
