#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/data/enum_info.h"
#include "platform/date_time.h"

namespace ReroRarededed::Cheats {

// How a snapshot came about: by the timer, by a restore, by a button, by a download, or from a save file.
enum class TypeSH { time, trigger, demand, online, backup };
DESCRIBE_ENUM(TypeSH, time, trigger, demand, online, backup);

// One entry of the snapshot history. The save itself lies in a file, whose name identifies the snapshot.
struct SnapShot {
  static constexpr std::string_view kFolder = "SnapShots";
  static constexpr int kNotOnServer = -1;

  static void Describe(Type<SnapShot>& type);
  // "Snapshot_2021-03-04T10-11-12.1234567"
  static std::string FileNameAt(DateTime time);

  DateTime Timestamp() const { return DateTime::FromTicks(timestamp); }
  // In the data folder.
  std::string Path() const;
  // The save; none when its file cannot be read.
  std::optional<std::string> GetJSON() const;
  // Whether the text is a whole save, that could be restored.
  static bool IsReadableSave(const std::optional<std::string>& text);

  int idServer = kNotOnServer;
  int branch = 0;
  int64_t timestamp = 0;
  std::string file{};
  TypeSH type = TypeSH::time;
  std::string author{};
  // Its neighbours in the chain; empty at either end.
  std::string prevFile{};
  std::string nextFile{};
  std::string name{};
  std::string description{};
  // Neither counted against the limit nor evicted.
  bool important = false;
  std::string version{};
  std::string os{};
};

// The history, the panel's rows and a request under way all hold the same record.
using SharedSnapShot = std::shared_ptr<SnapShot>;

}  // namespace ReroRarededed::Cheats
