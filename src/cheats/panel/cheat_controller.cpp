/*
 * Connects the buttons and fields of the flat panel to CheatActions. A handler that needs an id
 * reads its own text field, runs the action at once and passes the answer to Show. The shells are
 * changed here instead, straight in the save, and are read anew for each change. OnUpdate
 * refreshes the line with the two clocks.
 */
#include "cheats/panel/cheat_controller.h"

#include "cheats/panel/cheat_actions.h"
#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "platform/clock.h"
#include "platform/saturating.h"

REGISTER_TYPE(CheatController);
REGISTER_TYPE(CheatResponse);

namespace {

constexpr std::string_view kUnknownId = "Id doesnt exist";
constexpr std::string_view kClockPattern = "HH:mm:ss";

int Shells() { return SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_Shells"); }
void SetShells(int count) { SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", count); }

// Without a result the line keeps its earlier text, which happens when the typed id is no whole
// number. Actions that return a plain string fit too, since it converts to a Result.
void Show(Label& line, const CheatActions::Result& result) {
  if (result) line.SetText(*result);
}

}  // namespace

// Members are registered under the text given here, odd spellings included, so renaming one in C++
// does not change the name it is known by.
void CheatController::Describe(Type<CheatController>& type) {
  using Self = CheatController;
  type.Field("resultMoney", &Self::resultMoney).Field("idField", &Self::idField);
  type.Field("result", &Self::result).Field("idItemField", &Self::idItemField);
  type.Field("resultCheats", &Self::resultCheats).Field("activityIdField", &Self::activityIdField);
  type.Field("activityResultText", &Self::activityResultText).Field("hoursField", &Self::hoursField);
  type.Field("hoursFieldOutside", &Self::hoursFieldOutside).Field("currentTime", &Self::currentTime);
  type.Field("qaCoolDown", &Self::qaCoolDown);
  type.Operation("ResetSellQACoolDownTime", &Self::ResetSellQACoolDownTime);
  type.Operation("ToggleQASellActivities", &Self::ToggleQASellActivities);
  type.Operation("AddThousand", &Self::AddThousand).Operation("SubstracHundred", &Self::SubstracHundred);
  type.Operation("DeleteAllMoney", &Self::DeleteAllMoney);
  type.Operation("UnlockNextDiaryEntry", &Self::UnlockNextDiaryEntry);
  type.Operation("DeleteAll", &Self::DeleteAll).Operation("UnlockAll", &Self::UnlockAll);
  type.Operation("UnlockNextItemEntry", &Self::UnlockNextItemEntry);
  type.Operation("DeleteAllItems", &Self::DeleteAllItems).Operation("UnlockAllItems", &Self::UnlockAllItems);
  type.Operation("OverrideActivityWithoutRelaod", &Self::OverrideActivityWithoutRelaod);
  type.Operation("OverrideActivityAndReload", &Self::OverrideActivityAndReload);
  type.Operation("GenerateNewSceneSeed", &Self::GenerateNewSceneSeed);
  type.Operation("ReloadCurrentScene", &Self::ReloadCurrentScene);
  type.Operation("ResetCurrentTime", &Self::ResetCurrentTime);
  type.Operation("OverwriteCurrentTime", &Self::OverwriteCurrentTime);
  type.Operation("OverwriteCurrentTimeOutside", &Self::OverwriteCurrentTimeOutside);
  type.Operation("ResetCurrentTimeOutside", &Self::ResetCurrentTimeOutside);
  type.Operation("OpenAdsTestView", &Self::OpenAdsTestView);
}

void CheatController::OnUpdate() {
  // Clock gives the real time and NTimeManager the game's, which may be shifted. The pattern
  // leaves out the date, so a shift of exactly 24 hours does not show.
  currentTime->SetText("Current Time: " + Clock::Now().ToString(kClockPattern) +
                       " / Overwritten Time: " + NTimeManager::CurrentTime().ToString(kClockPattern));
}

// OnWake runs this too, so the panel starts with the saved flag and the toggle both off, whatever
// was saved before.
void CheatController::ResetSellQACoolDownTime() {
  CheatActions::SetSellCooldown(false);
  qaCoolDown->SetOn(false);
}

void CheatController::ToggleQASellActivities(Handle<Toggle> toggle) {
  CheatActions::SetSellCooldown(toggle->IsOn());
}

void CheatController::AddThousand() {
  // 250 shells become 1250. Near the top the sum stops at the largest int instead of overflowing.
  SetShells(SaturatingAdd(Shells(), 1000));
  resultMoney->SetText("1000 added");
}

void CheatController::SubstracHundred() {
  SetShells(SaturatingAdd(Shells(), -100));
  resultMoney->SetText("100 substracted");
}

void CheatController::DeleteAllMoney() {
  resultMoney->SetText("To 0");
  SetShells(0);
}

// Unlocks the entry whose id was typed, not the next in order, despite the name.
void CheatController::UnlockNextDiaryEntry() {
  Show(*result, CheatActions::UnlockDiaryEntry(idField->Text(), kUnknownId));
}
// This and UnlockAll act on diary entries; the items have their own pair below.
void CheatController::DeleteAll() { Show(*result, CheatActions::DeleteAllDiaryEntries()); }
void CheatController::UnlockAll() { Show(*result, CheatActions::UnlockAllDiaryEntries()); }

// Goes by the typed id as well, but answers in resultCheats, apart from the diary's line.
void CheatController::UnlockNextItemEntry() {
  Show(*resultCheats, CheatActions::UnlockItem(idItemField->Text(), kUnknownId));
}
void CheatController::DeleteAllItems() { Show(*resultCheats, CheatActions::DeleteAllItems()); }
void CheatController::UnlockAllItems() { Show(*resultCheats, CheatActions::UnlockAllItems()); }

void CheatController::OverrideActivityWithoutRelaod() {
  Show(*activityResultText, CheatActions::LoadActivityInPlace(activityIdField->Text()));
}

void CheatController::OverrideActivityAndReload() {
  Show(*activityResultText, CheatActions::LoadActivityWithReload(activityIdField->Text()));
}

// Puts no line on the panel, while the reload below answers in activityResultText.
void CheatController::GenerateNewSceneSeed() { CheatActions::RegenerateSeed(); }
void CheatController::ReloadCurrentScene() { Show(*activityResultText, CheatActions::ReloadScene()); }
