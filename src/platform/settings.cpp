/*
 * Keeps settings as flat text under dotted names and turns them into numbers, switches or lists
 * when they are read. Files are merged in the order they are loaded, and a later value replaces an
 * earlier one, as a call to Set does. Because parsing waits until a getter asks, a value of the
 * wrong kind is logged at its first reading and the fallback is given.
 */
#include "platform/settings.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

namespace {

using Json = nlohmann::json;

struct SettingValues {
  std::map<std::string, std::string, std::less<>> texts;
  // Told of once each, for they are read often.
  std::set<std::string, std::less<>> unreadable;
};

auto& Texts() { return RunState<SettingValues>().texts; }

// Strings lose their quotes and the rest becomes JSON text: 5 gives "5", and an array keeps the
// form that GetList parses.
std::string AsText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Nested names are joined with dots: {"a": {"b": 1}} sets a.b to "1". A null removes what an
// earlier file set.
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

namespace {

// A value that is there but cannot be read as the kind asked for.
template <class T>
T Read(std::string_view key, std::optional<T> (*parse)(std::string_view), T fallback, const char* kind) {
  const auto found = Texts().find(key);
  if (found == Texts().end()) return fallback;
  if (const std::optional<T> value = parse(found->second)) return *value;
  // The insertion succeeds only for a key not yet in the set, so the error is not repeated.
  if (RunState<SettingValues>().unreadable.emplace(key).second)
    Log::Error("The setting {} is \"{}\", which is not {}; it counts as missing", key, found->second, kind);
  return fallback;
}

std::optional<bool> ParseSwitch(std::string_view text) {
  if (const auto value = NumberText::ParseBool(text)) return value;
  // Numbers work as switches too: 0 is false, and 2 or -1 is true.
  if (const auto number = NumberText::ParseInt(text)) return *number != 0;
  return std::nullopt;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
  return Read<int>(key, NumberText::ParseInt, fallback, "a whole number");
}
float Settings::GetFloat(std::string_view key, float fallback) {
  return Read<float>(key, NumberText::ParseFloat, fallback, "a number");
}
double Settings::GetDouble(std::string_view key, double fallback) {
  return Read<double>(key, NumberText::ParseDouble, fallback, "a number");
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  return Read<bool>(key, ParseSwitch, fallback, "true or false");
}

std::vector<std::string> Settings::GetList(std::string_view key) {
  std::string text = GetString(key);
  std::vector<std::string> items;
  // Parsing without exceptions gives a discarded value for text that is not JSON. That is no
  // array, so "a, b" is split at the comma into "a" and "b".
  if (Json array = Json::parse(text, nullptr, false); array.is_array()) {
    for (const Json& item : array) items.push_back(AsText(item));
  } else if (!text.empty()) {
    for (const std::string& item : TextTools::Split(text, ',')) items.push_back(TextTools::Trim(item));
  }
  return items;
}

void Settings::Set(std::string_view key, std::string_view value) { Texts()[std::string(key)] = value; }

void Settings::LoadDefaults(const std::filesystem::path& resourceFolder) {
  // Loaded first, so the files in the folder can override it.
  LoadFile(resourceFolder / "Settings.json");
  for (const std::string& name : Files::List(resourceFolder / "Settings")) {
    if (name.ends_with(".json")) LoadFile(resourceFolder / "Settings" / name);
  }
}

void Settings::LoadFile(const std::filesystem::path& file) {
  std::optional<std::string> text = Files::Read(file);
  // A file that cannot be read is passed over without a word, so each one is optional.
  if (!text) return;
  // The last two arguments turn exceptions off and allow comments in the file. Malformed text then
  // fails the object test below.
  Json object = Json::parse(*text, nullptr, false, true);
  if (object.is_object()) {
    Merge(object, "");
  } else {
    Log::Error("Ignoring {}: it is not a JSON object.", file.string());
  }
}
