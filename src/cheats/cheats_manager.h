#pragma once

#include "cheats/snapshots/snap_shot_db.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/data/resources.h"
#include "services/hub/vesk_tool_manager.h"

namespace ReroRarededed::Cheats {

// The hub's service for testers. It offers the QA menu button, counts the redeem codes that were accepted,
// and, once the snapshot code is among them, keeps a history of the save that can be restored and shared
// through the QA server. While snapshots are off, the operations on them do nothing.
class CheatsManager : public VeskToolManager {
 public:
  using SnapShotDB = Cheats::SnapShotDB;
  using MyIntEvent = Event<int>;

  // Preferences: the device that shows the button, the code counts, and 1 once the device is registered.
  static constexpr std::string_view kQaMenuKey = "QA_MENU";
  static constexpr std::string_view kCountsKey = "CEMS";
  static constexpr std::string_view kRegisteredKey = "dUIToServer";
  // Preferences, while away from the present: the files of its snapshot and of the one restored last.
  static constexpr std::string_view kPresentKey = "SnapShotOriginal";
  static constexpr std::string_view kRestoredKey = "SnapShotRestores";
  static constexpr int MaxDefault = 100;

  // What lasts for the whole run.
  struct Shared {
    std::optional<SnapShotDB> SHDB;
    bool disableSnapShotsTimer = false;
    MyIntEvent OnUploadSetSuccess;
    Event<> OnUploadSetFail, OnUpdateSetSuccess, OnUpdateSetFail, OnDownloadSetSuccess, OnDownloadSetFail;
    // Raised before the snapshot is taken.
    Event<> OnSnapshotCreated;
  };

  static void Describe(Type<CheatsManager>& type);
  // The hub's; null without one.
  static CheatsManager* Instance();
  static Shared& State();

  void Init() override;

  void ShowButtonInMenu();
  void HideButtonMenu();
  // Over whatever is open.
  static void OpenCheatsMenu();

  void AddCheatUses(const std::string& code);
  static int GetCheatUses(const std::string& code);

  // The history.
  static SharedSnapShot MakeSnapshot(TypeSH type, std::string_view spared = "");
  static void SaveDB();
  static int GetSnapshotsCount();
  static std::vector<SharedSnapShot> GetAllSnapShots();
  static void ReciveSnapshot(std::string_view text, SharedSnapShot record);
  static void RemoveSnapshot(SharedSnapShot record);
  // Rewinds the save and the clock, and quits.
  void RestoreSnapshot(const SharedSnapShot& record);
  void RestoreSnapshot(std::string_view fileName);

  static int MaxSnapShots();
  static void SetMaxSnapShots(int count);
  // In seconds; 0 takes none.
  int TimeToSnapshot() const;
  static void SetTimeToSnapshot(int seconds);
  static int lastBranchId();
  static int currentBranchId();
  static int lastSnapshotID();
  static void SetLastSnapshotID(int number);

  // The QA server. False when nothing was sent; otherwise the reply raises exactly one event. `onAccepted`
  // gets a first upload's server id, before the event.
  bool UploadSnapshot(const SharedSnapShot& snapshot, std::optional<std::string> text = std::nullopt,
                      Callback<void(int)> onAccepted = {});
  static bool DownloadSnapshot(const std::string& idSnapshotServer);
  static void SubscribeMe();

 private:
  void SwitchSnapshotsOn();
  Routine SaveSnapshot(TypeSH type);

  Handle<Node> MenuToShow;
  Template<Node> templateToShow;
  Handle<Node> menu;
  int timeToSnapshotDefault = 0;
  int idGame = 0;
  RoutineHandle SaveSnapCoroutine;
};

}  // namespace ReroRarededed::Cheats

using ReroRarededed::Cheats::CheatsManager;
