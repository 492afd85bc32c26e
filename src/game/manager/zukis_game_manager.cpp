/*
 * Drives the game from its start to its end: it picks and loads the first scene, gives other code
 * the shared counts and events through static accessors, and reacts when the app pauses, loses
 * focus or comes back. OnWake restores the volumes and holds the item icons, and OnFirstFrame
 * recounts the level, loads a scene and starts the services. Pausing and quitting plan the
 * reminders, and resuming cancels them. Currencies and unlocks live in persistent variables of the
 * save, while the audio controller and the moment and item events live in run state.
 */
#include "game/manager/zukis_game_manager.h"

#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "framework/time/n_time_manager.h"
#include "game/daily_reward/daily_reward_popup.h"
#include "game/diary/diary_waiting_list_manager.h"
#include "game/exchange/exchange_rate_manager.h"
#include "game/guide/progression_guide.h"
#include "game/hud/menu_controller.h"
#include "game/hud/open_popup.h"
#include "game/manager/reminders.h"
#include "game/map/follow_object_pin.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_record_base.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "services/ads/tool_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/tool_audio_manager.h"
#include "services/audio/volume_levels.h"
#include "services/audio/zuki_audio_controller.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/notifications/notification_manager.h"
#include "services/popups/modal_with_close_popup.h"
#include "services/popups/popup_navigation_controller.h"

namespace {

constexpr int kCabin = 1;
constexpr int kTown = 2;
constexpr int kBeach = 3;
constexpr int kLastScene = 8;

constexpr std::string_view kAskedKey = "HasAskedForNotifications";
// A global variable in SaveManager, while the keys before and after it are preferences.
constexpr std::string_view kAskedThisRun = "NotificationCheck";
constexpr std::string_view kClosedBeforeKey = "CloseAppFirstTime";

const PersistentVariable<int> kShells("Currency", "Currency_0_Shells");
const PersistentVariable<int> kTickets("Currency", "Currency_1_Tickets");
const PersistentVariable<int> kCandy("Items", "Items_136_Candy");
const PersistentVariable<int> kXmasCandy("Items", "Items_148_ChristmasCandy");
const PersistentVariable<int> kBeachCleaning("GhostActivities", "GhostActivities_19_BeachCleaning");
const PersistentVariable<int> kBeachUnlocked("GhostActivities", "GhostActivities_17_BeachUnlocked");
const PersistentVariable<int> kBeachSceneUnlocked("GhostActivities", "GhostActivities_31_BeachSceneUnlocked");
const PersistentVariable<int> kLevel("System", "Level");

// Reached through RunState and not through Instance(), so the events can be listened to even when
// there is no manager.
struct ManagerState {
  Handle<ZukiAudioController> audioController;
  Event<bool> onMomentShows;
  Event<bool> onItemShows;
  Event<> onMomentEnd;
  Event<> onItemEnd;
};

// The level drifts during play, as some unlocks count twice.
void RecountLevel() {
  // Counts the diary entries whose saved units are exactly 1: units of 1, 0, 2 and 1 make level 2.
  // Without a diary the level becomes 0.
  int level = 0;
  if (InventoryRecordBase* diary = InventoriesRecord::GetInventoryDictionary(eInventoryType::Diary)) {
    for (const InventoryItemBase& entry : diary->InventoryObjects())
      if (entry.GetUnitsFromSaveManager() == 1) ++level;
  }
  if (level != kLevel.Value()) kLevel.SetValue(level);
}

int ChooseFirstScene() {
  // The order matters: if the cabin's trigger answers true, the town's isn't asked at all.
  if (TutorialManager::Trigger(TutorialKeys::CabinIntro)) return kCabin;
  if (TutorialManager::Trigger(TutorialKeys::TownIntro)) return kTown;

  const auto unlocked = NSceneManager::GetUnlockedScenes();
  // The draw below needs at least one scene to choose from.
  if (unlocked.empty()) return kCabin;
  const bool shuffleIsDue = NSceneManager::LeftTimeForSceneShuffle() == TimeSpan();
  // A scene is drawn when the shuffle is due, or when the last one isn't among the unlocked any
  // more. Otherwise the player returns to the last one.
  if (shuffleIsDue || !unlocked.contains(NSceneManager::LastLoadedSceneId())) {
    const int place = Random::Range(0, static_cast<int>(unlocked.size()));
    // The draw gives a position and not an id: with scenes 1, 2 and 5 in that order, place 2 leads
    // to scene 5.
    NSceneManager::SetLastLoadedSceneId(std::next(unlocked.begin(), place)->first);
  }
  return NSceneManager::LastLoadedSceneId();
}

// Null for an activity that the database doesn't know, so callers have to check.
const NExclusionDependencies* RulesOf(int activityId) {
  const NActivityData* activity = NActivityDatabase::GetActivityById(activityId);
  return activity ? &activity->ExclusionDependencies() : nullptr;
}

// False when it has a date already.
bool TrySetFirstAppearDate(int activityId, DateTime date) {
  const NExclusionDependencies* rules = RulesOf(activityId);
  // An unknown activity gives false as well, so the caller can't tell it from one that has its
  // date.
  if (!rules || rules->AppearDateSet()) return false;
  // The range has no real end: the activity may appear from this date on.
  rules->SetAppearDateRange({date, DateTime::Max()});
  return true;
}

void OpenCheats() {
  Vesk::PopUp()->CloseAll();
  OpenPopup<ModalWithClosePopup>("CheatsPopup");
}

}  // namespace

REGISTER_TYPE(ZukisGameManager);

void ZukisGameManager::Describe(Type<ZukisGameManager>& type) {
  using Self = ZukisGameManager;
  type.Base<NGameManager>();
  type.Field("progressionGuide", &Self::progressionGuide);
  type.Field("tappablesManager", &Self::tappablesManager);
  type.Field("diaryWaitingListManager", &Self::diaryWaitingListManager);
  type.Field("halloweenDatesPatchManager", &Self::halloweenDatesPatchManager);
  type.Operation("SetNotifications", &Self::SetNotifications);
  type.Operation("CloseAppFirstTime", &Self::CloseAppFirstTime);
  type.Operation("AdVideoEnded", &Self::AdVideoEnded);
}

ZukisGameManager* ZukisGameManager::Instance() {
  // Null when there is no manager, or when the running one is of another class. Guide, Tappables
  // and HalloweenDatesPatchManager turn that into an empty handle.
  return dynamic_cast<ZukisGameManager*>(NGameManager::Instance());
}

Handle<ProgressionGuide> ZukisGameManager::Guide() {
  return Instance() ? Instance()->progressionGuide : nullptr;
}

Handle<ZukiAudioController> ZukisGameManager::AudioController() {
  return RunState<ManagerState>().audioController;
}

Handle<Component> ZukisGameManager::Tappables() {
  return Instance() ? Instance()->tappablesManager : nullptr;
}

Handle<DatesPatch> ZukisGameManager::HalloweenDatesPatchManager() {
  return Instance() ? Instance()->halloweenDatesPatchManager : nullptr;
}

// These accessors go straight to the persistent variables, so the manager holds no copy of a count
// that could fall behind the save.
int ZukisGameManager::ShellsCount() { return kShells.Value(); }
void ZukisGameManager::SetShellsCount(int value) { kShells.SetValue(value); }
int ZukisGameManager::TicketsCount() { return kTickets.Value(); }
void ZukisGameManager::SetTicketsCount(int value) { kTickets.SetValue(value); }
int ZukisGameManager::CandyCount() { return kCandy.Value(); }
void ZukisGameManager::SetCandyCount(int value) { kCandy.SetValue(value); }
int ZukisGameManager::XmasCandyCount() { return kXmasCandy.Value(); }
void ZukisGameManager::SetXmasCandyCount(int value) { kXmasCandy.SetValue(value); }
int ZukisGameManager::beachCleaning() const { return kBeachCleaning.Value(); }
void ZukisGameManager::SetBeachCleaning(int value) { kBeachCleaning.SetValue(value); }
int ZukisGameManager::beachUnlocked() const { return kBeachUnlocked.Value(); }
void ZukisGameManager::SetBeachUnlocked(int value) { kBeachUnlocked.SetValue(value); }

Event<bool>& ZukisGameManager::OnMomentShows() { return RunState<ManagerState>().onMomentShows; }
Event<bool>& ZukisGameManager::OnItemShows() { return RunState<ManagerState>().onItemShows; }
Event<>& ZukisGameManager::OnMomentEnd() { return RunState<ManagerState>().onMomentEnd; }
Event<>& ZukisGameManager::OnItemEnd() { return RunState<ManagerState>().onItemEnd; }

void ZukisGameManager::OnWake() {
  for (const auto group : {ACollectionGroup::SFX, ACollectionGroup::MUSIC})
    Vesk::AudioManager()->SetVolumeLevelForTrack(group, VolumeLevels::ToDecibels(VolumeLevels::Stored(group)),
                                                 0);
  // Looked up once and kept; until this has run, AudioController() gives an empty handle.
  RunState<ManagerState>().audioController = World::Find<ZukiAudioController>();
  if (halloweenDatesPatchManager) halloweenDatesPatchManager->Init();
  // Shops, gifts, trades and pick-ups show icons that code picks, which no resource's list of pages reaches:
  // they are kept while the game is up, rather than decoded as the first of them is drawn.
  if (const InventoryRecordBase* items = InventoriesRecord::GetInventoryDictionary(eInventoryType::Items))
    itemIcons = items->HoldIconPages();
  // The base class wakes last, when the volumes, the audio controller and the icons are in place.
  NGameManager::OnWake();
}

void ZukisGameManager::OnEnable() {
  canSetNotifications = true;
  NSceneManager::OnSceneLoadStart().Add(this, &ZukisGameManager::OnBeginSceneload);
}

void ZukisGameManager::OnDisable() {
  // Pairs with the Add in OnEnable, so a disabled manager takes no part in scene loads.
  NSceneManager::OnSceneLoadStart().Remove(this, &ZukisGameManager::OnBeginSceneload);
}

void ZukisGameManager::OnFirstFrame() {
  RecountLevel();
  Vesk::AudioManager()->Init();
  LoadSceneByID(ChooseFirstScene());
  Vesk::CameraDrag()->Setup();
  Vesk::Notifications()->Init();
  // The player was asked before, so no question is due. Registration is still repeated on this
  // start, but by a delayed routine that doesn't hold up the first frame.
  if (Preferences::GetInt(kAskedKey) != 0) {
    SaveManager::SetGlobalVar(kAskedThisRun, 1);
    Start(RegisterNotificationsCO());
  }
  if (ZukiTutorialController::Finished()) TrySetRadioNoiseAndAxoHideAppearDates();
  ExchangeRateManager::SetTodayExchangeRate();
}

// The testers' keys.
void ZukisGameManager::OnUpdate() {
  // C acts as a modifier: without it, none of the keys below does anything.
  if (!Input::IsHeld(Key::C)) return;
  // C with 1 to 8 loads the scene of that number. The sum relies on the digit keys being
  // consecutive in Key: Digit0 plus 3 has to be the key for 3.
  for (int id = kCabin; id <= kLastScene; ++id)
    if (Input::WasReleased(static_cast<Key>(static_cast<int>(Key::Digit0) + id))) LoadSceneByID(id);
  if (Input::WasReleased(Key::H)) OpenCheats();
  if (Input::WasReleased(Key::P)) MenuController::instance()->OpenPassword();
  if (Input::WasReleased(Key::N)) SetNotifications();
}

void ZukisGameManager::OnPause(bool paused) {
  // Reminders are for a player who is away, so they are planned on leaving and withdrawn on
  // return.
  if (paused)
    SetNotifications();
  else
    Vesk::Notifications()->CancelNotifications();
}

void ZukisGameManager::OnFocus(bool focused) {
  if (focused)
    WelcomeBack();
  else
    CloseAppFirstTime();
}

void ZukisGameManager::OnQuit() {
  CloseAppFirstTime();
  SetNotifications();
}

void ZukisGameManager::WelcomeBack() {
  // A video takes the focus too, and whoever asked for it is still waiting for the reward.
  const auto lastVideo = SaveManager::GetGlobalVar<DateTime>(ToolAdsManager::kLastVideoAdShown);
  // With a video at 12:00, a return at 12:02 stops here, and one at 12:03 or later goes on.
  if (lastVideo.AddMinutes(3) > NTimeManager::CurrentTime()) return;
  // Nothing is reloaded before there is a scene, or while an object tagged SkeinDialog is in the
  // world.
  if (!NSceneManager::CurrentScene() || World::FindByTag("SkeinDialog")) return;
  // Under a paused game the wipe would stand still, and block the button that resumes it.
  if (FrameTime::Scale() <= 0) return;

  // A player standing on the beach while its scene isn't unlocked is moved to the town. The return
  // skips the reload check below, as a scene has just been asked for.
  if (NSceneManager::CurrentSceneId() == kBeach && kBeachSceneUnlocked.Value() != 1) {
    LoadSceneByID(kTown);
    return;
  }
  // A new cast would take away the activities that the tutorial is waiting on.
  if (ZukiTutorialController::Finished() && CheckForSceneReload()) Vesk::PopUp()->CloseAll();
}

// Called as a scene starts to load. The forced activities pass through unchanged; the method is
// here for its side effects.
ForcedActivities ZukisGameManager::OnBeginSceneload(int, ForcedActivities forcedActivities) {
  // Emptied on every load, so that diaries registered earlier don't carry over into the next
  // scene.
  if (diaryWaitingListManager) diaryWaitingListManager->registeredDiaries.clear();
  // The beach unlocks at a scene load and not at the moment its date passes. The cleaning has to
  // be at 1 and the date gone by, and the check for 0 keeps the variable from being written again
  // once it is set.
  if (beachCleaning() == 1 && beachUnlocked() == 0 && beachEnabledDate.Value() < NTimeManager::CurrentTime())
    SetBeachUnlocked(1);
  return forcedActivities;
}

void ZukisGameManager::CloseAppFirstTime() {
  // Losing focus and quitting both lead here, and the preference written below lets only the first
  // call through.
  if (Preferences::GetInt(kClosedBeforeKey) != 0) return;
  // While the tutorial is unfinished the seed is left alone. The preference is set in either case,
  // so a later call won't regenerate it.
  if (ZukiTutorialController::Finished()) NSceneController::RuntimeData::RegenerateSeed();
  Preferences::SetInt(kClosedBeforeKey, 1);
}

void ZukisGameManager::TrySetRadioNoiseAndAxoHideAppearDates() {
  const DateTime now = NTimeManager::CurrentTime();
  // 1044 is there until 1045 takes over.
  if (TrySetFirstAppearDate(1045, now.AddHours(2))) {
    // Reached only when 1045 has just been given its date, so that the two ranges meet: with now
    // at 10:00, 1044 ends at 12:00 and 1045 begins then.
    if (const NExclusionDependencies* rules = RulesOf(1044))
      rules->SetAppearDateRange({DateTime::Min(), now.AddHours(2)});
  }
  // These two don't depend on the result for 1045, so they can still get a date when it has one
  // already.
  TrySetFirstAppearDate(1055, now.AddHours(2));
  TrySetFirstAppearDate(2145, now.AddSeconds(1));
}

void ZukisGameManager::ShowShellButton() {
  const Node* notice = World::FindByName("Shell_Notice");
  // Does nothing if the notice isn't in the world or carries no pin.
  if (auto* pin = notice ? notice->Get<FollowObjectPin>() : nullptr) pin->ShowPin(true);
}

void ZukisGameManager::ShowDailyReward() {
  if (!TutorialManager::Finished(TutorialKeys::FinishTutorial)) return;
  // The date is loaded before asking whether a reward is due; keep this order.
  DailyRewardPopup::LoadNextRewardDate();
  if (DailyRewardPopup::CanShowNewReward()) DailyRewardPopup::Show();
}

void ZukisGameManager::ShowRateMe() {
  // A stored 1 means that the popup stays away. Nothing in this method writes it, so a call here
  // doesn't by itself prevent the next one.
  if (Preferences::GetInt("ShowRateMe") == 1) return;
  Vesk::PopUp()->CloseAll();
  MenuController::instance()->OpenRateMe();
}

void ZukisGameManager::SetNotifications() {
  // Negative once the harvest is overdue, which Reschedule allows for: it then uses the text for
  // forgotten shells.
  Reminders::Reschedule(*Vesk::Notifications(), harvestDate.Value() - NTimeManager::CurrentTime());
}

void ZukisGameManager::RegisterForNotifications() {
  // Either mark is enough to stop a second request.
  if (Preferences::GetInt(kAskedKey) != 0 || SaveManager::ExistVar(kAskedThisRun)) return;
  // Set before the request is made, so that a call arriving meanwhile already stops at the check
  // above.
  SaveManager::SetGlobalVar(kAskedThisRun, 1);
  Preferences::SetInt(NotificationManager::kSwitchKey, 1);
  Vesk::Notifications()->RegisterNotificationTypes();
  Preferences::SetInt(kAskedKey, 1);
}

Routine ZukisGameManager::RegisterNotificationsCO() {
  // Two waits in a row: the types are registered after about three seconds, and messaging starts
  // after about six.
  co_await Seconds(3);
  Vesk::Notifications()->RegisterNotificationTypes();
  co_await Seconds(3);
  Vesk::Analytics()->InitializeMessaging();
}
