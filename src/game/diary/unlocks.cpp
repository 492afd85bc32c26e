// The game manager's unlocking of diary entries and story items.

#include "framework/time/n_time_manager.h"
#include "game/diary/camera_release.h"
#include "game/diary/diary_book.h"
#include "game/diary/diary_waiting_list_manager.h"
#include "game/hud/menu_controller.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/inventory/inventories_record.h"
#include "platform/attribution.h"
#include "platform/log.h"
#include "platform/saturating.h"
#include "services/analytics/analytics_manager.h"
#include "services/keys/keys_file.h"

namespace {

// The time of the latest reveal. UnlockAndShowDiary stamps it for script unlocks too, so a
// script's reveal also holds back a following UnlockDiary.
constexpr std::string_view kLastDiary = "LastDiary";
constexpr double kCoolDownSeconds = 1.5;

// Every attempt raises it, even a failed one; each start of the game recounts it.
const PersistentVariable<int> kLevel("System", "Level");

int UnlockedCount() { return static_cast<int>(DiaryBook::Unlocked().size()); }

// Raises the level before the lookup, so an unknown id counts as an attempt. The addition stops at
// the largest int instead of wrapping round.
const InventoryItemBase* BeginAttempt(int id) {
  kLevel.SetValue(SaturatingAdd(kLevel.Value(), 1));
  const InventoryItemBase* entry = DiaryBook::Find(id);
  if (!entry) Log::Info("Id doesnt exist");
  return entry;
}

bool IsCoolingDown() {
  // With a last unlock at 12:00:00.0 the cooldown runs to 12:00:01.5. The comparison below is
  // strict, so at exactly that moment the next unlock may go ahead.
  const DateTime unlockDate = SaveManager::GetGlobalVar<DateTime>(kLastDiary).AddSeconds(kCoolDownSeconds);
  const DateTime now = NTimeManager::CurrentTime();
  Log::Info("unlockDate {} Current Time {}", unlockDate.ToString(), now.ToString());
  return unlockDate > now;
}

void FocusAndReveal(const InventoryItemBase& entry, NActivityController* activity) {
  // Raised before the camera sets off, so listeners treat the journey as part of the moment.
  // EndReveal raises the matching false.
  ZukisGameManager::OnMomentShows().Raise(true);
  // Replaces the running number of attempts with the count of unlocked entries: with 4 unlocked
  // and the level raised to 7, it goes back to 4.
  kLevel.SetValue(UnlockedCount());
  if (!activity) return ZukisGameManager::UnlockAndShowDiary(entry, entry.Id());
  // Its art decodes while the camera travels, rather than as the reveal is first drawn.
  Vesk::CameraDrag()->FocusSmoothly(*activity, true, [&entry, art = MenuController::ForeseeDiaryRUZ(entry)] {
    // Runs after the focus, possibly long after the caller has returned. The entry is captured by
    // reference, so the record must outlive the journey, while the captured art keeps the decoded
    // images alive until they are drawn.
    ZukisGameManager::UnlockAndShowDiary(entry, entry.Id());
  });
}

// For id 7 as the twelfth unlock, the engine events are MomentID_7 and 12_TotalMoments. The total
// is handed in because the entry isn't marked yet when this runs.
void ReportMoment(int id, int total) {
  AnalyticsManager::SendEngineAnalitics("MomentID_" + std::to_string(id));
  AnalyticsManager::SendEvents("Moment", {{"Moment", id}});
  const std::string totalEvent = std::to_string(total) + "_TotalMoments";
  AnalyticsManager::SendEngineAnalitics(totalEvent);
  AnalyticsManager::SendEvents(totalEvent);
  Attribution::TrackEvent({AttributionKeys::KeysFile::Level_Android,
                           {{"Moment", std::to_string(id)}, {"TotalUnlocked", std::to_string(total)}}});
}

void EndReveal(std::string_view name, const Event<bool>& shows, const Event<>& end) {
  Log::Info("{}_1", name);
  if (shows.HasListeners()) Log::Info("{}_2", name);
  // Listeners hear that the reveal is over before the end event lets a waiting script go on. That
  // script may open another reveal, and in the opposite order this false would arrive after the
  // new reveal's true.
  shows.Raise(false);
  end.Raise();
  MenuController::instance()->TooglePins(true);
}

}  // namespace

Handle<DiaryWaitingListManager> ZukisGameManager::diaryWaitingList() {
  return Instance() ? Instance()->diaryWaitingListManager : nullptr;
}

// The unlock that goes through the waiting list and respects the cooldown. The request is
// registered before the entry is looked up, so one turned away by the cooldown has already been
// noted. True means that a reveal is on its way.
bool ZukisGameManager::UnlockDiary(int value, NActivityController* activityController) {
  if (value < 0) return false;
  diaryWaitingList()->Register({value, activityController});
  const InventoryItemBase* entry = BeginAttempt(value);
  if (!entry) return false;
  // No reveal follows for an entry that is already unlocked, so the camera is released here.
  if (entry->IsUnlocked()) {
    Log::Info("Diary entry already unlocked: {}", value);
    diaryWaitingList()->RetryAfter(value);
    ReleaseCamera();
    return false;
  }
  // Tested after the two checks above, so an unknown or already unlocked entry gets its answer
  // even during the cooldown.
  if (IsCoolingDown()) return false;
  Log::Info("Coold down done");
  FocusAndReveal(*entry, activityController);
  return true;
}

// The script's way in, with neither waiting list nor cooldown: the unlock happens now or not at
// all. DiaryUnlockCommand relies on the result, since after true it waits for OnMomentEnd.
bool ZukisGameManager::UnlockDiaryFromFlowchart(int value, NActivityController* activityController) {
  if (value < 0) return false;
  const InventoryItemBase* entry = BeginAttempt(value);
  if (!entry) return false;
  if (entry->IsUnlocked()) {
    Log::Info("Diary entry already unlocked: {}", value);
    ReleaseCamera();
    return false;
  }
  Log::Info("Entry exist");
  FocusAndReveal(*entry, activityController);
  return true;
}

void ZukisGameManager::UnlockAndShowDiary(const InventoryItemBase& entry, int value) {
  MenuController::instance()->TooglePins(false);
  Log::Info("UnlockAndShowDiary Method");
  // Must come before the entry is marked below. With 11 unlocked it reports 12; after the marking,
  // the added one would make it 13.
  ReportMoment(entry.Id(), UnlockedCount() + 1);
  const DateTime now = NTimeManager::CurrentTime();
  SaveManager::SetPersistentVariable("Diary", entry.VariableCompositeName(), 1);
  DiaryBook::DateOf(entry).SetValue(now);
  SaveManager::SetGlobalVar(kLastDiary, now);
  MenuController::instance()->OpenDiaryRUZ(value);
  Log::Info("Unlocked: {} {}", entry.Id(), entry.ObjectName());
  DiaryBook::SaveTotals();
}

// True means that the reveal was opened, not that the item is new: one already unlocked is shown
// again without being saved again.
bool ZukisGameManager::UnlockItem(int value) {
  if (value < 0) return false;
  const InventoryItemBase* item =
      InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, value);
  if (!item) {
    Log::Info("Item Id doesnt exist");
    return false;
  }
  if (item->IsUnlocked())
    Log::Warning("item already unlocked, showing RUZ anyways");
  else
    SaveManager::SetPersistentVariable("Items", item->VariableCompositeName(), 1);
  OnItemShows().Raise(true);
  MenuController::instance()->OpenItemRUZ(value);
  return true;
}

// Raises the end that a waiting DiaryUnlockCommand listens for; ItemRUZEnded does the same for
// ItemUnlockCommand.
void ZukisGameManager::MomentRUZEnded() { EndReveal("MomentRUZEnded", OnMomentShows(), OnMomentEnd()); }

void ZukisGameManager::ItemRUZEnded() { EndReveal("ItemRUZEnded", OnItemShows(), OnItemEnd()); }
