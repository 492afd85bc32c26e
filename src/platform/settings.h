#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Hosts, keys and switches by dotted name: {"ads": {"host": "x"}} and {"ads.host": "x"} both set `ads.host`.
// Later sources win: Settings.json and Settings/*.json in the resources, settings.json in the data folder,
// the command line. Without a Platform there are none until a test sets or loads some.
namespace Settings {

bool Has(std::string_view key);
// A missing key, or a value that cannot be read as that kind, gives the fallback; such a value is also told
// of.
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
double GetDouble(std::string_view key, double fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
// A JSON array, or a text with commas.
std::vector<std::string> GetList(std::string_view key);

// For this run only. The value is written as on the command line: "2048", "true", "Spanish".
void Set(std::string_view key, std::string_view value);

void LoadDefaults(const std::filesystem::path& resourceFolder);
// A missing file is skipped, and a malformed one too, with an error.
void LoadFile(const std::filesystem::path& file);

}  // namespace Settings
