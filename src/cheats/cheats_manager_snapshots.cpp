// The manager's snapshot history: taking, restoring, and the settings of both.

#include "cheats/cheats_manager.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace ReroRarededed::Cheats {

namespace {

// These texts name stored values, so their spelling must stay: under a changed key, everything
// saved earlier would read as unset.
constexpr std::string_view kLimitKey = "MasSnapShots";
constexpr std::string_view kPeriodKey = "timeToSnapshot";
constexpr std::string_view kLastBranchKey = "branchId";
constexpr std::string_view kCurrentBranchKey = "currBranchId";
constexpr std::string_view kNumberKey = "lastSnapshotID";
// How often a stopped timer looks at its setting again.
constexpr int kIdleSeconds = 30;

std::optional<SnapShotDB>& History() { return CheatsManager::State().SHDB; }

int StoredCounter(std::string_view key) {
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
  return Preferences::GetInt(key);
}

// False when there would be no way back.
bool KeepThePresent(const SnapShot& destination) {
  // Needs the history to be on, which RestoreSnapshot has checked. Pending changes are serialized
  // first, ahead of the backup that MakeSnapshot takes.
  if (Quenlow::ReroRarededed::SaveController::dirty()) SaveManager::Serialize();
  const SharedSnapShot present = CheatsManager::MakeSnapshot(TypeSH::trigger, destination.file);
  if (!History()->CheckSnapshotFile(present)) return false;
  // MakeSnapshot saved the list before the record had this name, so it is saved again. The
  // preference is written last and thus names only a snapshot whose file passed the check.
  present->name = "Present";
  CheatsManager::SaveDB();
  Preferences::SetString(CheatsManager::kPresentKey, present->file);
  return true;
}

// Stores the snapshot's time together with the real moment of the jump. It leaves kPresentKey
// alone, which must go on naming the way back through several jumps.
void TravelTo(const SnapShot& record) {
  Preferences::SetString(NTimeManager::kSnapShotDateTimeKey, record.Timestamp().ToString());
  Preferences::SetString(CheatsManager::kRestoredKey, record.file);
  Preferences::SetString(NTimeManager::kSnapShotRealTimeKey, Clock::Now().ToString());
}

// With kPresentKey gone as well, the next restore takes a new snapshot of the present.
void EndTravel() {
  for (const std::string_view key : {NTimeManager::kSnapShotDateTimeKey, NTimeManager::kSnapShotRealTimeKey,
                                     CheatsManager::kPresentKey, CheatsManager::kRestoredKey})
    Preferences::DeleteKey(key);
}

// Playing on from the middle of a chain opens a new branch.
void ContinueFrom(const SnapShot& record) {
  // If the last branch is 4, a record of branch 2 that has a successor makes 5 both the last and
  // the current branch. Without a successor, branch 2 becomes current and the last stays 4.
  int branch = record.branch;
  if (!record.nextFile.empty()) {
    branch = CheatsManager::lastBranchId() + 1;
    Preferences::SetInt(kLastBranchKey, branch);
  }
  Preferences::SetInt(kCurrentBranchKey, branch);
}

}  // namespace

int CheatsManager::MaxSnapShots() { return Preferences::GetInt(kLimitKey, MaxDefault); }
void CheatsManager::SetMaxSnapShots(int count) { Preferences::SetInt(kLimitKey, count); }
int CheatsManager::TimeToSnapshot() const { return Preferences::GetInt(kPeriodKey, timeToSnapshotDefault); }
void CheatsManager::SetTimeToSnapshot(int seconds) { Preferences::SetInt(kPeriodKey, seconds); }
int CheatsManager::lastBranchId() { return StoredCounter(kLastBranchKey); }
int CheatsManager::currentBranchId() { return StoredCounter(kCurrentBranchKey); }
int CheatsManager::lastSnapshotID() { return Preferences::GetInt(kNumberKey); }
void CheatsManager::SetLastSnapshotID(int number) { Preferences::SetInt(kNumberKey, number); }

void CheatsManager::SwitchSnapshotsOn() {
  // MakeSnapshot does nothing until the history is set, so it is opened before the timer starts.
  // The handle is kept for RestoreSnapshot, which stops the timer.
  History() = SnapShotDB::Open();
  History()->ImportBackups();
  SaveSnapCoroutine = Start(SaveSnapshot(TypeSH::time));
}

Routine CheatsManager::SaveSnapshot(TypeSH type) {
  while (true) {
    // Read anew in each round, so a change counts once the current wait is over. With 300,
    // snapshots come 300 seconds apart; with 0 or less none is taken, and the setting is looked at
    // every 30 seconds.
    const int period = TimeToSnapshot();
    if (period > 0 && !State().disableSnapShotsTimer) MakeSnapshot(type);
    co_await Seconds(period > 0 ? period : kIdleSeconds);
  }
}

SharedSnapShot CheatsManager::MakeSnapshot(TypeSH type, std::string_view spared) {
  if (!History()) return nullptr;
  State().OnSnapshotCreated.Raise();
  Log::Info("Snapshot {}", EnumName(type));
  SharedSnapShot record = History()->AddSnapshot(SaveManager::MakeBackup(), type, spared);
  SaveDB();
  return record;
}

void CheatsManager::SaveDB() {
  if (History()) History()->Save();
}

int CheatsManager::GetSnapshotsCount() { return History() ? History()->Count() : 0; }

// The list is a copy, so it can be walked while the history changes, but its records are shared
// with the history.
std::vector<SharedSnapShot> CheatsManager::GetAllSnapShots() {
  return History() ? History()->snapShot : std::vector<SharedSnapShot>();
}

void CheatsManager::ReciveSnapshot(std::string_view text, SharedSnapShot record) {
  if (History()) History()->AddExternalSnapshot(text, std::move(record));
  SaveDB();
}

void CheatsManager::RemoveSnapshot(SharedSnapShot record) {
  if (History()) History()->RemoveSnapshot(std::move(record));
}

void CheatsManager::RestoreSnapshot(std::string_view fileName) {
  // A name that is not found gives null, which the other overload turns away.
  if (History()) RestoreSnapshot(History()->FindFile(fileName));
}

void CheatsManager::RestoreSnapshot(const SharedSnapShot& record) {
  if (!History() || !record || !History()->CheckSnapshotFile(record)) return;
  // Read and checked before any preference or the save is touched, so a bad record changes
  // nothing. `*text` below relies on this check.
  const std::optional<std::string> text = record->GetJSON();
  if (!SnapShot::IsReadableSave(text)) {
    Log::Error("{} holds no readable save, and is not restored", record->Path());
    return;
  }
  // Should the present's snapshot have been lost on the way, this save takes its place.
  const bool isPresentKept = History()->FindFile(Preferences::GetString(kPresentKey)) != nullptr;
  if (!isPresentKept && !KeepThePresent(*record)) return;
  // The timer must not add a snapshot while the save is being replaced.
  SaveSnapCoroutine.Stop();

  // Going from the present P to A stores P, going on from A to B leaves P stored, and choosing P
  // is the return. This must be worked out before EndTravel deletes the key it reads.
  const bool isReturn = Preferences::GetString(kPresentKey) == record->file;
  if (isReturn)
    EndTravel();
  else
    TravelTo(*record);
  Log::Info("Restore to {}", record->nextFile);
  ContinueFrom(*record);
  SaveManager::RestoreBackup(*text);
  // The only other copy of the present goes once the save is safely on disk.
  if (isReturn && Preferences::CommitNow()) RemoveSnapshot(record);
}

}  // namespace ReroRarededed::Cheats
