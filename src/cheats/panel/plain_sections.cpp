/*
 * Binds the buttons of five panel sections to single cheats and reports how each went. In OnWake a
 * section hands its buttons to Wire, each with an action; the action returns a text or nothing,
 * and Wire passes a text on to NotifyResult. Input fields are read when a button is pressed, not
 * when it is wired, so an action gets what stands in the field at that moment. The time section
 * also resets its state on the first frame and refreshes two labels at every update.
 */
#include "cheats/panel/plain_sections.h"

#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/time/n_time_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "platform/clock.h"
#include "platform/saturating.h"

REGISTER_TYPE(ActivitiesCheatsUISection);
REGISTER_TYPE(TimeCheatsUISection);
REGISTER_TYPE(MoneyCheatsUISection);
REGISTER_TYPE(ItemsCheatsUISection);
REGISTER_TYPE(DiaryCheatsUISection);

namespace {

// Shared by the item and the diary section, so that both hand the same wording to their unlock
// call.
constexpr std::string_view kUnknownId = "Id doesn't exist";
// The hours run on a 12-hour clock, so "tt" is needed to tell morning from evening. Minutes are
// the finest part shown.
constexpr std::string_view kClockPattern = "dd/MM/yyyy hh:mm tt";

// An empty field counts as 0, so that days or hours can be filled in alone. Other text goes
// through ReadNumber, and an empty result from it is handed on for the caller to give up.
std::optional<int> NumberOrZero(const TextField& field) {
  return field.Text().empty() ? 0 : CheatActions::ReadNumber(field.Text());
}

}  // namespace

// The action is moved into the listener, which keeps it for later presses. An action that returns
// nullopt gets no report here.
void PlainCheatsUISection::Wire(Button& button, std::function<CheatActions::Result()> action) {
  button.onClick.Add(this, [this, action = std::move(action)] {
    if (const CheatActions::Result result = action()) NotifyResult(*result);
  });
}

void ActivitiesCheatsUISection::Describe(Type<ActivitiesCheatsUISection>& type) {
  using Self = ActivitiesCheatsUISection;
  type.Base<CheatsUISection>();
  type.Field("idInputField", &Self::idInputField);
  type.Field("overrideActivityWithoutReloadButton", &Self::overrideActivityWithoutReloadButton);
  type.Field("overrideActivityAndReloadButton", &Self::overrideActivityAndReloadButton);
  type.Field("generateNewSceneSeedButton", &Self::generateNewSceneSeedButton);
  type.Field("reloadCurrentSceneButton", &Self::reloadCurrentSceneButton);
  type.Field("resetAppearDateButton", &Self::resetAppearDateButton);
}

void ActivitiesCheatsUISection::OnWake() {
  Wire(*overrideActivityWithoutReloadButton,
       [this] { return CheatActions::LoadActivityInPlace(idInputField->Text()); });
  Wire(*overrideActivityAndReloadButton,
       [this] { return CheatActions::LoadActivityWithReload(idInputField->Text()); });
  // The wrapper is there to supply a text; the message does not depend on what the new seed is.
  Wire(*generateNewSceneSeedButton, [] {
    CheatActions::RegenerateSeed();
    return "New Seed Generated";
  });
  Wire(*reloadCurrentSceneButton, CheatActions::ReloadScene);
  Wire(*resetAppearDateButton, [this] { return CheatActions::ResetAppearDate(idInputField->Text()); });
}

void TimeCheatsUISection::Describe(Type<TimeCheatsUISection>& type) {
  using Self = TimeCheatsUISection;
  type.Base<CheatsUISection>();
  type.Field("currentTimeText", &Self::currentTimeText);
  type.Field("overwrittenTimeText", &Self::overwrittenTimeText);
  type.Field("daysInputField", &Self::daysInputField).Field("hoursInputField", &Self::hoursInputField);
  type.Field("overwriteTimeButton", &Self::overwriteTimeButton);
  type.Field("resetTimeButton", &Self::resetTimeButton).Field("reloadSceneButton", &Self::reloadSceneButton);
  type.Field("qaSellActivitiesCooldownToggle", &Self::qaSellActivitiesCooldownToggle);
}

void TimeCheatsUISection::OnWake() {
  Wire(*overwriteTimeButton, [this] { return OverwriteTime(); });
  Wire(*resetTimeButton, [] {
    // The same call as in OnFirstFrame, so the button brings the clock back to the state in which
    // the section starts.
    NTimeManager::OverwriteCurrentTime({});
    return "Time Reset";
  });
  Wire(*reloadSceneButton, CheatActions::ReloadScene);
  qaSellActivitiesCooldownToggle->onValueChanged.Add(this, [this](bool on) {
    CheatActions::SetSellCooldown(on);
    NotifyResult(on ? "QA Cooldown Enabled" : "QA Cooldown Disabled");
  });
}

// The cooldown is switched off directly as well as through the toggle, so it is off even when the
// toggle stood at off already and has no change to announce.
void TimeCheatsUISection::OnFirstFrame() {
  CheatActions::SetSellCooldown(false);
  qaSellActivitiesCooldownToggle->SetOn(false);
  NTimeManager::OverwriteCurrentTime({});
}

// The first label follows Clock::Now, the second the time of NTimeManager, which is the one that
// OverwriteCurrentTime acts on. A change made with the buttons can therefore be read off the
// second.
void TimeCheatsUISection::OnUpdate() {
  currentTimeText->SetText("Current: " + Clock::Now().ToString(kClockPattern));
  overwrittenTimeText->SetText("Overwritten: " + NTimeManager::CurrentTime().ToString(kClockPattern));
}

CheatActions::Result TimeCheatsUISection::OverwriteTime() const {
  const std::optional<int> days = NumberOrZero(*daysInputField);
  const std::optional<int> hours = NumberOrZero(*hoursInputField);
  // One unreadable field is enough to leave the clock untouched. Returning nullopt also keeps Wire
  // from announcing a change that did not happen.
  if (!days || !hours) return std::nullopt;
  // 2 days and 3 hours give 2 * 24.0 + 3 = 51 hours. The 24.0 turns the whole sum into floating
  // point, so a huge number of days cannot overflow an int.
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(*days * 24.0 + *hours));
  return "Time Overwritten";
}

void MoneyCheatsUISection::Describe(Type<MoneyCheatsUISection>& type) {
  using Self = MoneyCheatsUISection;
  type.Base<CheatsUISection>();
  type.Field("addButton", &Self::addButton).Field("subtractButton", &Self::subtractButton);
  type.Field("deleteButton", &Self::deleteButton).Field("candyAddButton", &Self::candyAddButton);
  type.Field("candyDeleteButton", &Self::candyDeleteButton);
}

void MoneyCheatsUISection::OnWake() {
  using Game = ZukisGameManager;
  Wire(*addButton, [] {
    // A count of 250 becomes 1250. Near the top of the range the sum stops at the limit instead of
    // wrapping round to a negative count.
    Game::SetShellsCount(SaturatingAdd(Game::ShellsCount(), 1000));
    return "1000 added";
  });
  Wire(*subtractButton, [] {
    Game::SetShellsCount(SaturatingAdd(Game::ShellsCount(), -100));
    return "100 subtracted";
  });
  Wire(*deleteButton, [] {
    Game::SetShellsCount(0);
    return "Set to 0";
  });
  // The two candy counts are separate values that move together here, and one message speaks for
  // both.
  Wire(*candyAddButton, [] {
    Game::SetCandyCount(SaturatingAdd(Game::CandyCount(), 1000));
    Game::SetXmasCandyCount(SaturatingAdd(Game::XmasCandyCount(), 1000));
    return "1000 Candy added";
  });
  Wire(*candyDeleteButton, [] {
    Game::SetCandyCount(0);
    Game::SetXmasCandyCount(0);
    return "Candy set to 0";
  });
}

void ItemsCheatsUISection::Describe(Type<ItemsCheatsUISection>& type) {
  using Self = ItemsCheatsUISection;
  type.Base<CheatsUISection>();
  type.Field("idInputField", &Self::idInputField).Field("unlockItemButton", &Self::unlockItemButton);
  type.Field("deleteAllItemsButton", &Self::deleteAllItemsButton);
  type.Field("unlockAllItemsButton", &Self::unlockAllItemsButton);
}

void ItemsCheatsUISection::OnWake() {
  Wire(*unlockItemButton, [this] { return CheatActions::UnlockItem(idInputField->Text(), kUnknownId); });
  Wire(*deleteAllItemsButton, CheatActions::DeleteAllItems);
  Wire(*unlockAllItemsButton, CheatActions::UnlockAllItems);
}

void DiaryCheatsUISection::Describe(Type<DiaryCheatsUISection>& type) {
  using Self = DiaryCheatsUISection;
  type.Base<CheatsUISection>();
  type.Field("idInputField", &Self::idInputField).Field("unlockEntryButton", &Self::unlockEntryButton);
  type.Field("deleteAllEntriesButton", &Self::deleteAllEntriesButton);
  type.Field("unlockAllEntriesButton", &Self::unlockAllEntriesButton);
}

void DiaryCheatsUISection::OnWake() {
  Wire(*unlockEntryButton,
       [this] { return CheatActions::UnlockDiaryEntry(idInputField->Text(), kUnknownId); });
  Wire(*deleteAllEntriesButton, CheatActions::DeleteAllDiaryEntries);
  Wire(*unlockAllEntriesButton, CheatActions::UnlockAllDiaryEntries);
}
