#pragma once

#include <memory>

#include "engine/core/event.h"
#include "framework/save/persistent_variable.h"
#include "narrative/scenes/forced_activities.h"
#include "narrative/scenes/n_game_manager.h"

class DiaryWaitingListManager;
class ProgressionGuide;
class ZukiAudioController;

namespace Quenlow::Inventory {
class InventoryItemBase;
}
namespace Quenlow::NarrativeEngine {
class NActivityController;
}

// A repair of saved dates that must run before the first scene is chosen. The world layer has the real one.
class DatesPatch : public Component {
 public:
  virtual void Init() = 0;
};

// The one game manager. It opens the first scene, keeps the currencies, and decides what happens when the
// player leaves and comes back.
class ZukisGameManager : public NGameManager {
 public:
  static void Describe(Type<ZukisGameManager>& type);

  // Null outside the game scene.
  static ZukisGameManager* Instance();
  static Handle<ProgressionGuide> Guide();
  static Handle<ZukiAudioController> AudioController();
  // These two belong to the world layer, which casts them to its own classes.
  static Handle<Component> Tappables();
  static Handle<DatesPatch> HalloweenDatesPatchManager();

  // Nothing clamps them.
  static int ShellsCount();
  static void SetShellsCount(int value);
  static int TicketsCount();
  static void SetTicketsCount(int value);
  static int CandyCount();
  static void SetCandyCount(int value);
  static int XmasCandyCount();
  static void SetXmasCandyCount(int value);
  int beachCleaning() const;
  void SetBeachCleaning(int value);
  int beachUnlocked() const;
  void SetBeachUnlocked(int value);

  // The unlocks are defined in game/diary/unlocks.cpp. Each is true when a reveal follows; with an activity,
  // the camera goes there first.
  // Refused, and left on the waiting list, just after another reveal.
  static bool UnlockDiary(int value, Quenlow::NarrativeEngine::NActivityController* activityController);
  static bool UnlockDiaryFromFlowchart(int value,
                                       Quenlow::NarrativeEngine::NActivityController* activityController);
  static void UnlockAndShowDiary(const Quenlow::Inventory::InventoryItemBase& entry, int value);
  // An item that is owned already is revealed again, and its count left alone.
  static bool UnlockItem(int value);
  static void MomentRUZEnded();
  static void ItemRUZEnded();
  static Handle<DiaryWaitingListManager> diaryWaitingList();

  // With true as a diary or item reveal starts, and false as it ends.
  static Event<bool>& OnMomentShows();
  static Event<bool>& OnItemShows();
  // When its popup has closed.
  static Event<>& OnMomentEnd();
  static Event<>& OnItemEnd();

  // Asks for permission, once ever.
  static void RegisterForNotifications();
  // Replaces all reminders by those for a player who leaves now.
  void SetNotifications();
  // Whoever has finished the tutorial finds a new cast after their first time away.
  void CloseAppFirstTime();
  ForcedActivities OnBeginSceneload(int id, ForcedActivities forcedActivities);
  static void TrySetRadioNoiseAndAxoHideAppearDates();
  // Only after the tutorial, and while a reward is due.
  static void ShowDailyReward();
  // Unless the player has answered it before.
  static void ShowRateMe();
  static void ShowShellButton();
  void AdVideoEnded() {}

  void OnWake() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

  const PersistentVariable<DateTime> harvestDate{"dabfe879-db04-46d6-a475-e1101bcc8b3f", "Dates",
                                                 "1001_ShellFarm_HarvestDate"};
  const PersistentVariable<DateTime> EnterBeach_ActivityDate{"11dd5d18-f950-4184-944a-30512117b628", "Dates",
                                                             "2002_EnterBeach_ActivityDate"};
  const PersistentVariable<DateTime> BeachClean_ActivityDate{"27ab8596-6b75-4eb5-b03c-d4d02e28cd1e", "Dates",
                                                             "2008_BeachClean_ActivityDate"};
  const PersistentVariable<DateTime> beachEnabledDate{"3e7f8099-0892-40d3-b3d3-4af2e661094a", "Dates",
                                                      "BeachCleanEnd"};
  bool canSetNotifications = false;

 private:
  Routine RegisterNotificationsCO();
  void WelcomeBack();

  Handle<ProgressionGuide> progressionGuide;
  Handle<Component> tappablesManager;
  Handle<DiaryWaitingListManager> diaryWaitingListManager;
  Handle<DatesPatch> halloweenDatesPatchManager;
  std::shared_ptr<void> itemIcons;
};
