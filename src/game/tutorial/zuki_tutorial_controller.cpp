/*
 * Reads and repairs the tutorial's progress, and sets the first appearance dates of the listed
 * activities. OnWake branches on Finished: an unfinished tutorial blocks the Back key and puts one
 * hotel date out of reach, while a finished one hands out dates if the list has grown.
 * SetActivitiesAppearDate passes each entry to GiveFirstDate, saves the dates, and then records
 * the length of the list. Finished is static, so the splash can ask it without a controller.
 */
#include "game/tutorial/zuki_tutorial_controller.h"

#include <algorithm>
#include <utility>

#include "dialogue/activity/dialog_alerts.h"
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "services/popups/popup_navigation_controller.h"

namespace {

struct TutorialRepair {
  bool finishChecked = false;
};

void GiveFirstDate(const ZukiTutorialController::ActivitySetterInfo& entry, DateTime now) {
  if (!NActivityDatabase::GetActivityById(entry.id))
    return Log::Warning("The unknown activity {} cannot follow the tutorial", entry.id);
  // This makes repeated calls harmless: an activity that was dated earlier keeps its date.
  if (NActivitiesAppearDates::IsDateSet(entry.id)) return;

  // One month, 2 days and 3 hours from 10 January 08:00 give 12 February 11:00.
  const DateTime date =
      now.AddMonths(entry.monthsFromNow).AddDays(entry.daysFromNow).AddHours(entry.hoursFromNow);
  NActivitiesAppearDates::AddDate(entry.id, {date, NActivitiesAppearDates::GetDate(entry.id).EndDate()},
                                  false);
  if (entry.SaveManangerVariableToSafeAppearDate.empty()) return;

  // For an old user who may skip the wait, the saved variable lies one hour in the past: at 15:00
  // it holds 14:00, however long the entry's wait is.
  const bool skipsWait = entry.checkIfOldUserToSkipWait && ZukiTutorialController::IsOldUser();
  SaveManager::SetPersistentVariable("Dates", entry.SaveManangerVariableToSafeAppearDate,
                                     skipsWait ? now.AddHours(-1) : date);
  if (entry.showAlertInFirstAppear) DialogAlerts::MakePermanent(std::to_string(entry.id));
}

}  // namespace

REGISTER_TYPE(ZukiTutorialController);

void ZukiTutorialController::Describe(Type<ZukiTutorialController>& type) {
  using Self = ZukiTutorialController;
  type.Field("activitiesToSet", &Self::activitiesToSet);
  type.Operation("SetActivitiesAppearDate", &Self::SetActivitiesAppearDate)
      .Operation("OnTriggerCabinIntro", &Self::OnTriggerCabinIntro)
      .Operation("OnFinishCabinFirstTime", &Self::OnFinishCabinFirstTime);
}

bool ZukiTutorialController::Finished() {
  // The exchange raises the flag and returns its old value, so the two checks run on the first
  // call only. They come before the answer is read.
  if (!std::exchange(RunState<TutorialRepair>().finishChecked, true)) {
    CheckFinishing(TutorialKeys::CabinIntro, {TutorialKeys::ShellFarm, TutorialKeys::SceneChange});
    CheckFinishing(TutorialKeys::TownIntro, {TutorialKeys::Pelican});
  }
  return TutorialManager::Finished(TutorialKeys::FinishTutorial);
}

void ZukiTutorialController::CheckFinishing(TutorialKeys baseKey, const std::vector<TutorialKeys>& keys) {
  // If CabinIntro and ShellFarm are finished but SceneChange is not, all three are reset and that
  // part starts again. With an empty list all_of is true, so nothing is reset.
  if (!TutorialManager::Finished(baseKey) || std::ranges::all_of(keys, TutorialManager::Finished)) return;
  TutorialManager::Reset(baseKey);
  for (const TutorialKeys key : keys) TutorialManager::Reset(key);
}

bool ZukiTutorialController::IsOldUser() {
  // Four diaries are not enough; the fifth makes an old user.
  return SaveManager::GetPersistentVariable<int>("User", "TotalDiaries") > 4;
}

void ZukiTutorialController::OnWake() {
  if (!Finished()) {
    PopupNavigationController::SetAllowBackButton(false);
    // The latest possible date keeps this one from arriving while the tutorial is still going on.
    SaveManager::SetPersistentVariable("Dates", "1082_EnterHotel_AppearDate", DateTime::Max());
  } else if (Preferences::GetInt(PREFERENCE_NAME) < std::ssize(activitiesToSet)) {
    SetActivitiesAppearDate();
  }
}

void ZukiTutorialController::SetActivitiesAppearDate() {
  // The time is read once, so all waits count from the same moment.
  const DateTime now = NTimeManager::CurrentTime();
  for (const ActivitySetterInfo& entry : activitiesToSet) GiveFirstDate(entry, now);
  NActivitiesAppearDates::UpdateSavedData();

  const int count = static_cast<int>(activitiesToSet.size());
  // The count is written after the dates, so if the work is cut short before this point, a later
  // wake does it again.
  Preferences::SetInt(PREFERENCE_NAME, count);
  SaveManager::SetPersistentVariable(
      "System", "AfterTutorialActivitiesSet",
      fmt::format("List Cound: {} -Date: {} [ {} {} ]", count, now.ToString(),
                  now.ToString(DateTime::kShortDatePattern), now.ToString(DateTime::kShortTimePattern)));
}

void ZukiTutorialController::OnTriggerCabinIntro() {
  SaveManager::SetPersistentVariable("System", "ShowArcadeButton", false);
}
