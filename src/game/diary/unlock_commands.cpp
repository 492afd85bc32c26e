// The script commands that unlock a diary entry or a story item.

#include "dialogue/activity/spawned_activity.h"
#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "flowchart/block.h"
#include "flowchart/command.h"
#include "flowchart/flowchart.h"
#include "flowchart/variables/variable_data.h"
#include "flowchart/variables/variables.h"
#include "game/diary/diary_book.h"
#include "game/hud/menu_controller.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/inventory/gifts.h"
#include "platform/log.h"

// Marks a diary entry as unlocked and decides when the script goes on. With focusCamera the script
// continues as soon as the unlock has been asked for. With waitForMomentToClose it continues when
// OnMomentEnd is raised, and with neither it continues at once. When both flags are set, the focus
// wins and the script doesn't wait for the reveal to close.
class DiaryUnlockCommand : public Command {
 public:
  static void Describe(Type<DiaryUnlockCommand>& type) {
    using Self = DiaryUnlockCommand;
    type.Field("diaryId", &Self::diaryId).Names("diary id").Shorthand("diaryId");
    type.Field("focusCamera", &Self::focusCamera).Field("activityId", &Self::activityId).Names("activity id");
    type.Field("delay", &Self::delay).Field("waitForMomentToClose", &Self::waitForMomentToClose);
    type.Check([](const Self& command, Checker& check) {
      DeclareGift(check, eInventoryType::Diary, command.diaryId);
    });
  }

  void OnEnter() override {
    if (focusCamera) {
      Start(FocusAndUnlock());
    } else if (waitForMomentToClose) {
      // The listener goes on before the routine starts, so it is already in place when the reveal
      // opens and ends.
      ZukisGameManager::OnMomentEnd().Add(this, &DiaryUnlockCommand::CatchPopupClosing);
      Start(UnlockAndWait());
    } else {
      Log::Info("UnlockDiary No wait");
      ZukisGameManager::UnlockDiaryFromFlowchart(diaryId, nullptr);
      // No listener was added on this path, so the call serves only to carry the script on.
      CatchPopupClosing();
    }
  }

  // A command stopped in mid-wait must let go of the event, or the next reveal to end would
  // continue a command that is no longer running.
  void OnStopExecuting() override { ZukisGameManager::OnMomentEnd().RemoveAllOf(this); }

  // The line before is still being read: the reveal's art decodes meanwhile, rather than as it is first
  // drawn.
  std::shared_ptr<void> Foresee() override {
    // An unknown id or an entry already unlocked brings no reveal, so there is no art to prepare.
    const InventoryItemBase* entry = DiaryBook::Find(diaryId);
    return entry && !entry->IsUnlocked() ? MenuController::ForeseeDiaryRUZ(*entry) : nullptr;
  }

  int DiaryId() const { return diaryId; }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Unlock Diary", "Unlocks a diary entry with id"};
  }

 private:
  Routine FocusAndUnlock() {
    const Handle<NActivityController> activity = SpawnedActivity(activityId);
    co_await RealSeconds(delay);
    // When the activity isn't found this passes null, and the entry is still unlocked: the reveal
    // opens without the camera travelling first.
    ZukisGameManager::UnlockDiaryFromFlowchart(diaryId, activity.Get());
    if (!activity) Log::Error("DiaryUnlockCommand-> activityController null, won focus activity");
    Continue();
  }

  Routine UnlockAndWait() {
    co_await RealSeconds(delay);
    // False means that no reveal is coming, because the id is negative or unknown or the entry is
    // unlocked already. Nothing would then raise the end for it, and the script would hang here
    // without this call.
    if (!ZukisGameManager::UnlockDiaryFromFlowchart(diaryId, nullptr)) CatchPopupClosing();
  }

  void CatchPopupClosing() {
    // The listener is removed before the script goes on, so a later reveal can't continue this
    // command a second time.
    ZukisGameManager::OnMomentEnd().RemoveAllOf(this);
    Continue();
  }

  // Negative ids are refused by the manager, so a command whose id was never set unlocks nothing.
  int diaryId = -1;
  bool focusCamera = false;
  int activityId = 0;
  // In real seconds. It counts only with a focus or a wait.
  float delay = 0;
  bool waitForMomentToClose = false;
};

// Unlocks a story item and holds the script until OnItemEnd. Unlike the diary command it has no
// path that skips the wait while a reveal is open.
class ItemUnlockCommand : public Command {
 public:
  static void Describe(Type<ItemUnlockCommand>& type) {
    type.Field("itemToUnlock", &ItemUnlockCommand::itemToUnlock).Shorthand("itemToUnlock");
    type.Check(&ItemUnlockCommand::CheckItem);
  }

  void OnEnter() override {
    ZukisGameManager::OnItemEnd().Add(this, &ItemUnlockCommand::CatchPopupClosing);
    // UnlockItem shows an item again even if it is already unlocked, so false is left for a
    // negative or unknown id. No end will be raised then, and the command releases itself.
    if (!ZukisGameManager::UnlockItem(itemToUnlock.Value())) CatchPopupClosing();
  }

  void OnStopExecuting() override { ZukisGameManager::OnItemEnd().RemoveAllOf(this); }

  CommandInfo Info() const override { return {"Quenlow/Zuki", "Unlock Item", "Unlocks an item with id"}; }

 private:
  // What a variable will hold is only known in play.
  void CheckItem(Checker& check) const {
    if (itemToUnlock.variable) return;
    check.Expect("item id", std::to_string(itemToUnlock.constant));
    DeclareGift(check, eInventoryType::Items, itemToUnlock.constant);
  }

  void CatchPopupClosing() {
    ZukisGameManager::OnItemEnd().RemoveAllOf(this);
    Continue();
  }

  IntegerData itemToUnlock;
};

// Lists the ids in block and command order. An entry unlocked by two commands appears twice, and a
// command without an id contributes its -1.
std::vector<int> DiaryBook::EntriesIn(const Flowchart& script) {
  std::vector<int> ids;
  for (const auto& block : script.Blocks())
    for (const auto& command : block->Commands())
      if (const auto* unlock = dynamic_cast<const DiaryUnlockCommand*>(command.get()))
        ids.push_back(unlock->DiaryId());
  return ids;
}

REGISTER_TYPE(DiaryUnlockCommand);
REGISTER_TYPE(ItemUnlockCommand);
