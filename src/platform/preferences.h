#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/date_time.h"

using PreferenceValue = std::variant<int, float, std::string>;

// While one of these from Preferences::HoldCommits lives, background commits wait, so that changes which
// belong together reach the disk together. The default holds nothing.
class CommitHold {
 public:
  CommitHold() = default;
  explicit CommitHold(std::shared_ptr<const void> token) : token(std::move(token)) {}

  void Release() { token.reset(); }
  bool IsHeld() const { return token != nullptr; }

 private:
  std::shared_ptr<const void> token;
};

// The player's stored keys. Reads and writes touch memory only; changes go to disk in the background as one
// transaction, at most once a second. Without a Platform there is no disk behind it.
namespace Preferences {

// A missing key, or one that holds another kind of value, gives the fallback; another kind also logs an
// error.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
// Empty when missing; text that is not such a date, in the game's own form or else in that pattern, logs an
// error and counts as missing too.
std::optional<DateTime> GetDate(std::string_view key, std::string_view pattern = "");
std::optional<PreferenceValue> Find(std::string_view key);
bool HasKey(std::string_view key);
// Sorted; only those that start with the prefix.
std::vector<std::string> Keys(std::string_view prefix = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Set(std::string_view key, PreferenceValue value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Changes are normally gathered for a second; this sends them as early as a commit is allowed. It never
// waits.
void Flush();
[[nodiscard]] CommitHold HoldCommits();
// For the pause and focus-loss steps: sends the changes now despite any hold, but leaves the disk to the
// writer's thread, since a slow disk must not stall the frame. A failure is tried again later.
void CommitSoon();
// For the end of a run, and wherever the disk must hold the changes before going on: commits despite any
// hold, and waits for the disk. On failure it gives false, and the changes are tried again later.
bool CommitNow();

// Platform calls these. Open throws StartError; the end of the run commits and closes.
void Open(const std::filesystem::path& folder);
void Poll();

}  // namespace Preferences
