/*
 * Describes the device to the game. A `device.*` setting comes first, then a fixed default or what
 * the host reports. On a virtual clock the host's memory, locale and battery are not used, so
 * these answers do not vary with the machine. The battery reading and the stored id are kept for
 * the run through RunState.
 */
#include "platform/device.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/guid.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/run_state.h"
#include "platform/settings.h"
#include "platform/text_tools.h"
#include "platform/version.h"

namespace {

constexpr int kApiLevel = 34;
constexpr int kVirtualMemoryMegabytes = 4096;
constexpr std::string_view kIdFile = "device_id";

struct KnownLanguage {
  std::string_view code, name;
};

constexpr KnownLanguage kLanguages[] = {
    {"ar", "Arabic"},    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},
    {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::string HostLocale() {
  if (Clock::IsVirtual()) return "en";
  // This is the order in which POSIX ranks these variables; an empty one counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "en";
}

KnownLanguage CurrentLanguage() {
  std::string wanted = Settings::GetString("device.language", HostLocale());
  // Cuts off region, encoding and variant: "pt_BR.UTF-8" becomes "pt".
  wanted = wanted.substr(0, wanted.find_first_of("_-.@"));
  // These two locales name no language. "C.UTF-8" also arrives here as "C".
  if (wanted == "C" || wanted == "POSIX") wanted = "en";
  for (const KnownLanguage& language : kLanguages) {
    if (TextTools::EqualsIgnoringCase(wanted, language.code) ||
        TextTools::EqualsIgnoringCase(wanted, language.name))
      return language;
  }
  return {"", "Unknown"};
}

// Asking a battery can be slow, so the answer is kept for a while.
struct HostBattery {
  // Returns the kept level until 30 seconds have passed. The first call reads at once, since
  // nextReading starts at 0.
  float Level() {
    if (Clock::RealSeconds() < nextReading) return level;
    // Set before the files are tried, so a host without a battery is not asked at every call
    // either.
    nextReading = Clock::RealSeconds() + 30;
    for (const char* file :
         {"/sys/class/power_supply/BAT0/capacity", "/sys/class/power_supply/BAT1/capacity"}) {
      if (auto percent = NumberText::ParseFloat(Files::Read(file).value_or("")))
        return level = *percent / 100;
    }
    // With no reading, the last level stands, which is 1 at the start.
    return level;
  }

  float level = 1;
  double nextReading = 0;
};

// Reads the id kept from an earlier run, or makes one if there is none that parses. The text has
// no dashes and is stored that way, so Guid::Parse must accept that form.
struct StoredId {
  StoredId() {
    std::optional<Guid> stored = Guid::Parse(TextTools::Trim(Files::ReadData(kIdFile).value_or("")));
    text = TextTools::Replace((stored ? *stored : Guid::New()).ToString(), "-", "");
    // If storing fails, the new id still serves, but for this run only.
    if (!stored && !Files::WriteData(kIdFile, text)) Log::Warning("Cannot store the device id.");
  }

  std::string text;
};

}  // namespace

int Device::MemoryMegabytes() {
  if (Clock::IsVirtual()) return Settings::GetInt("device.memory", kVirtualMemoryMegabytes);
  // Pages times page size gives bytes, and the shift turns them into megabytes: 4,194,304 pages of
  // 4096 bytes are 16,384.
  return Settings::GetInt("device.memory",
                          static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20));
}

int Device::ApiLevel() { return Settings::GetInt("device.apiLevel", kApiLevel); }
bool Device::IsAndroid() { return Settings::GetBool("device.isAndroid", true); }
bool Device::IsDevelopment() { return Settings::GetBool("device.development"); }
std::string Device::Model() { return Settings::GetString("device.model", "Linux desktop"); }

std::string Device::OperatingSystem() {
  return Settings::GetString("device.os",
                             IsAndroid() ? fmt::format("Android OS / API-{}", ApiLevel()) : "Linux");
}

std::string Device::AppVersion() { return Settings::GetString("device.version", kGameVersion); }
std::string Device::Language() { return std::string(CurrentLanguage().name); }
std::string Device::LanguageCode() { return std::string(CurrentLanguage().code); }
std::string Device::Id() {
  // The setting is checked first, because constructing StoredId may write a file.
  return Settings::Has("device.id") ? Settings::GetString("device.id") : RunState<StoredId>().text;
}

float Device::BatteryLevel() {
  // A virtual clock has a full battery unless the setting says otherwise.
  return Settings::GetFloat("device.battery", Clock::IsVirtual() ? 1 : RunState<HostBattery>().Level());
}
