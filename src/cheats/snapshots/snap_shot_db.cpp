/*
 * Keeps the snapshot history in memory, with its records in one file and each save in a file of
 * its own. New snapshots first make room, then get their links, then are appended; removal mends
 * or cuts the links before it erases. Records point to their neighbours by file name and not by
 * pointer, so the links survive storage, but a name must stay unique within the history. Additions
 * change memory and the save's file alone, whereas an erasure also writes the history file.
 */
#include "cheats/snapshots/snap_shot_db.h"

#include <algorithm>

#include "cheats/cheats_manager.h"
#include "engine/data/record_json.h"
#include "framework/time/n_time_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace ReroRarededed::Cheats {

namespace {

constexpr std::string_view kHistoryFile = "SHDB.txt";
constexpr std::string_view kUnreadableHistoryFile = "SHDB_Unreadable.txt";
constexpr std::string_view kImportFolder = "SnapShotsToAdd";

// Holds the records by value, as they are written to the history file; in memory they are shared
// pointers instead.
struct StoredHistory {
  static void Describe(Type<StoredHistory>& type) { type.Field("snapShot", &StoredHistory::snapShot); }

  std::vector<SnapShot> snapShot;
};

}  // namespace

SnapShotDB SnapShotDB::Open() {
  // With an error code passed in, a folder that cannot be made does not throw and does not stop
  // the start.
  std::error_code ignored;
  for (const std::string_view folder : {kImportFolder, SnapShot::kFolder})
    std::filesystem::create_directories(Files::DataFolder() / folder, ignored);

  SnapShotDB history;
  const std::optional<std::string> text = Files::ReadData(kHistoryFile);
  // No file, as on a first start, means an empty history and no error.
  if (!text) return history;
  if (const auto stored = FromJson<StoredHistory>(*text)) {
    for (const SnapShot& record : stored->snapShot)
      history.snapShot.push_back(std::make_shared<SnapShot>(record));
  } else {
    // The history goes on empty, and the next Save overwrites the file. Without this copy its old
    // text would be lost then.
    Log::Error("The snapshot history cannot be read. Its text is kept in {}", kUnreadableHistoryFile);
    Files::WriteData(kUnreadableHistoryFile, *text);
  }
  return history;
}

// Works on the disk alone: a SnapShotDB that is still open keeps its records, and its next Save
// would write the history file again.
void SnapShotDB::DeleteFiles() {
  std::error_code ignored;
  for (const std::string_view name : {kImportFolder, SnapShot::kFolder, kHistoryFile})
    std::filesystem::remove_all(Files::DataFolder() / name, ignored);
}

void SnapShotDB::Save() const {
  StoredHistory stored;
  for (const SharedSnapShot& record : snapShot) stored.snapShot.push_back(*record);
  if (!Files::WriteData(kHistoryFile, ToJson(stored))) Log::Error("Cannot write {}", kHistoryFile);
}

// Each file is read, checked, copied and read back before the original is deleted, so a failure at
// any step leaves the tester's file in place.
void SnapShotDB::ImportBackups() {
  bool isAnyImported = false;
  for (const std::string& name : Files::ListData(kImportFolder)) {
    const std::string path = fmt::format("{}/{}", kImportFolder, name);
    const std::optional<std::string> text = Files::ReadData(path);
    const std::optional<DateTime> written = Files::DataTime(path);
    // "old.txt" becomes the snapshot "old". If "old.json" lies beside it, the second of the two
    // finds the name taken and stays in the folder.
    const std::string file = std::filesystem::path(name).stem().string();
    if (!text || !written) continue;
    // Stays where it is, for whoever put it there to see.
    if (!SnapShot::IsReadableSave(text)) {
      Log::Error("{} holds no readable save, and is not imported", path);
      continue;
    }
    // Its save would take the place of that snapshot's.
    if (FindFile(file)) {
      Log::Warning("{} is not imported: a snapshot has that name already", path);
      continue;
    }
    const auto record = std::make_shared<SnapShot>(SnapShot{.branch = CheatsManager::currentBranchId(),
                                                            .timestamp = written->Ticks(),
                                                            .file = file,
                                                            .type = TypeSH::backup,
                                                            .author = "manual backup",
                                                            .name = file,
                                                            .description = "backup " + written->ToString(),
                                                            .important = true,
                                                            .version = Device::AppVersion(),
                                                            .os = "???"});
    AddExternalSnapshot(*text, record);
    // Should the copy have failed, the file stays for the next start.
    if (record->GetJSON() != text) {
      RemoveSnapshot(record);
      continue;
    }
    Files::DeleteData(path);
    isAnyImported = true;
  }
  // Adding does not write the history file, so one write covers all the imports.
  if (isAnyImported) Save();
}

// Searches in the order of adding, so the earliest of several matches wins. RemoveOldSnapshot
// relies on this to find the oldest.
SharedSnapShot SnapShotDB::First(const auto& wanted) const {
  for (const SharedSnapShot& record : snapShot)
    if (wanted(*record)) return record;
  return nullptr;
}

SharedSnapShot SnapShotDB::AddSnapshot(std::string_view text, TypeSH type, std::string_view spared) {
  // Comes before the linking below, since the snapshot evicted may be the very one that the new
  // record would have linked to.
  if (!CheckSpace()) RemoveOldSnapshot(spared);

  const int branch = CheatsManager::currentBranchId();
  const int number = CheatsManager::lastSnapshotID();
  const DateTime now = NTimeManager::CurrentTime();
  auto record = std::make_shared<SnapShot>(SnapShot{.branch = branch,
                                                    .timestamp = now.Ticks(),
                                                    .file = UnusedFileName(now),
                                                    .type = type,
                                                    .name = fmt::format("Snapshot-{}-{}", branch, number),
                                                    .version = Device::AppVersion(),
                                                    .os = "Android"});
  // The number in the name comes from this running counter and not from the size of the history,
  // so a removal does not make a number come round again.
  CheatsManager::SetLastSnapshotID(number + 1);

  SharedSnapShot previous;
  // Runs through to the end without a break, so `previous` ends up as the last added snapshot of
  // this branch.
  for (const SharedSnapShot& other : snapShot)
    if (other->branch == branch) previous = other;
  // Within a branch the link goes both ways. The first snapshot of a branch only points back,
  // because several branches can open from one snapshot while nextFile has room for a single name.
  if (previous) {
    record->prevFile = previous->file;
    previous->nextFile = record->file;
  } else if (const std::string restored = Preferences::GetString(CheatsManager::kRestoredKey);
             branch != 0 && FindFile(restored)) {
    // A link to a snapshot that is gone would keep this one from ever being evicted.
    record->prevFile = restored;
  }
  Append(text, record);
  return record;
}

std::string SnapShotDB::AddExternalSnapshot(std::string_view text, SharedSnapShot record) {
  if (!CheckSpace()) RemoveOldSnapshot();
  // Copied out first, as the record is moved away in the next step. The caller sees to it that the
  // name is unused; no links are set here.
  std::string file = record->file;
  Append(text, std::move(record));
  return file;
}

// A failed write is logged and the record joins all the same, which is why ImportBackups reads the
// file back afterwards.
void SnapShotDB::Append(std::string_view text, SharedSnapShot record) {
  if (!Files::WriteData(record->Path(), text)) Log::Error("Cannot write {}", record->Path());
  snapShot.push_back(std::move(record));
}

int SnapShotDB::Count() const {
  return static_cast<int>(std::ranges::count(snapShot, false, &SnapShot::important));
}

// With a limit of 20, a count of 19 still has room and a count of 20 has not.
bool SnapShotDB::CheckSpace() const { return Count() < CheatsManager::MaxSnapShots(); }

// May take the record out of snapShot, so it must not be called from a loop over that vector.
bool SnapShotDB::CheckSnapshotFile(const SharedSnapShot& record) {
  if (Files::HasData(record->Path())) return true;
  RemoveSnapshot(record);
  return false;
}

SharedSnapShot SnapShotDB::ExistServerSnapshot(int id) const {
  return First([&](const SnapShot& record) { return record.idServer == id; });
}

SharedSnapShot SnapShotDB::FindFile(std::string_view file) const {
  return First([&](const SnapShot& record) { return record.file == file; });
}

// The game's clock can be moved, so the same time can come up twice. If the name ending in
// .1234567 is taken, .1234568 is tried next. The bound at DateTime::Max() ends the search where no
// later tick exists.
std::string SnapShotDB::UnusedFileName(DateTime time) const {
  while (time < DateTime::Max() && FindFile(SnapShot::FileNameAt(time))) time = time.AddTicks(1);
  return SnapShot::FileNameAt(time);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, for the record may be one of those it erases.
void SnapShotDB::RemoveSnapshot(SharedSnapShot record) {
  if (!record) return;
  // Closes the gap: in a chain A, B, C, removing B makes A point on to C and C back to A. The
  // first snapshot of a branch that was opened from B points back to A as well.
  for (const SharedSnapShot& other : snapShot) {
    if (other->prevFile == record->file) other->prevFile = record->prevFile;
    if (other->nextFile == record->file) other->nextFile = record->nextFile;
  }
  Erase(record);
}

void SnapShotDB::RemoveOldSnapshot(std::string_view spared) {
  const std::string present = Preferences::GetString(CheatsManager::kPresentKey);
  // Being oldest is not enough. In a chain A, B with A important, B is no candidate either,
  // because its prevFile still names A.
  const SharedSnapShot oldest = First([&](const SnapShot& record) {
    return !record.important && record.prevFile.empty() && record.file != spared && record.file != present;
  });
  if (!oldest) {
    // The callers add their snapshot regardless, so the history grows past its limit rather than
    // lose the new one.
    Log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: {})", CheatsManager::MaxSnapShots());
    return;
  }
  // The next one of its own branch and the first of each branch opened from it all start their chains now.
  for (const SharedSnapShot& record : snapShot)
    if (record->prevFile == oldest->file) record->prevFile.clear();
  Erase(oldest);
}

// `record` must not refer to an element of snapShot itself, because erasing shifts the elements
// while it is still being compared. Both callers pass a pointer of their own.
void SnapShotDB::Erase(const SharedSnapShot& record) {
  Files::DeleteData(record->Path());
  // A caller may hold another object for the same snapshot. Comparing pointers then removes
  // nothing, and the entry is looked up by its file name instead; if that fails too, the history
  // stays as it is.
  if (std::erase(snapShot, record) == 0) std::erase(snapShot, FindFile(record->file));
  Save();
}

}  // namespace ReroRarededed::Cheats
