/*
 * Carries out the testers' actions and answers with the line to show. Those that take an id pass
 * through WithId, which deals with empty and non-numeric text; WithActivity and WithEntry then
 * look the id up and call the given function only when something is found. Items change by writing
 * counts to SaveManager, diary entries through ZukiholmCheats.
 */
#include "cheats/panel/cheat_actions.h"

#include "cheats/methods/cheat_definitions.h"
#include "framework/save/save_manager.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_record_base.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/log.h"
#include "platform/number_text.h"

namespace CheatActions {

namespace {

using ReroRarededed::Cheats::ZukiholmCheats;

constexpr const char* kEmptyActivityId = "Id field empty";
constexpr const char* kActivityLoaded = "Activity Loaded";

// Empty text gives whenEmpty, text that is no whole number gives nullopt, and only a number
// reaches act. With "12", act gets 12 and its answer becomes the Result.
Result WithId(std::string_view text, std::string_view whenEmpty, auto act) {
  if (text.empty()) return std::string(whenEmpty);
  const std::optional<int> id = ReadNumber(text);
  return id ? Result(act(*id)) : std::nullopt;
}

Result WithActivity(std::string_view idText, auto act) {
  return WithId(idText, kEmptyActivityId, [&](int id) -> std::string {
    const NActivityData* activity = NActivityDatabase::GetActivityById(id);
    if (!activity) return "There's no exist an activity with this id";
    // The loading calls take a list of ids, so the single id is wrapped in one. The scene's id
    // goes along for comparison with the current scene.
    return act(std::vector<int>{id}, activity->Scene()->Id());
  });
}

InventoryRecordBase& Catalogue(eInventoryType type) {
  return *InventoriesRecord::GetInventoryDictionary(type);
}

Result WithEntry(eInventoryType type, std::string_view idText, std::string_view unknown, auto act) {
  return WithId(idText, "Write de ID", [&](int id) -> std::string {
    const InventoryItemBase* entry = Catalogue(type).GetItemById(id);
    return entry ? act(*entry) : std::string(unknown);
  });
}

std::string Unlocked(const InventoryItemBase& entry) {
  return fmt::format("Unlocked: {} {}", entry.Id(), entry.ObjectName());
}

// Overwrites the saved count rather than adding to it: 1 grants the item, 0 removes it.
void WriteItem(const InventoryItemBase& item, int count) {
  SaveManager::SetPersistentVariable("Items", item.VariableCompositeName(), count);
}

}  // namespace

std::optional<int> ReadNumber(std::string_view text) {
  const std::optional<int> number = NumberText::ParseInt(text);
  if (!number) Log::Warning("\"{}\" is not a whole number.", text);
  return number;
}

Result LoadActivityInPlace(std::string_view idText) {
  return WithActivity(idText, [](const std::vector<int>& ids, int scene) {
    // The activity goes into the running scene, so one that belongs to another scene is refused
    // before anything is loaded.
    if (scene != NSceneManager::CurrentSceneId())
      return "Cannot load an activity from a scene different to the current";
    NSceneManager::CurrentScene()->LoadActivitiesWithoutReload(ids);
    return kActivityLoaded;
  });
}

Result LoadActivityWithReload(std::string_view idText) {
  return WithActivity(idText, [](const std::vector<int>& ids, int scene) {
    // With scene 3 running, an activity of scene 3 reloads it, and one of scene 5 changes to 5.
    // Either way the activity's id is handed on.
    if (scene == NSceneManager::CurrentSceneId())
      NSceneManager::ReloadCurrentScene(ids);
    else
      NSceneManager::ChangeToScene(scene, ids);
    return kActivityLoaded;
  });
}

Result ResetAppearDate(std::string_view idText) {
  return WithId(idText, kEmptyActivityId, [](int id) {
    // Works on the bare id without a lookup, so a number that no activity has gets the same
    // answer.
    NActivitiesAppearDates::RemoveSetDate(id, true);
    return "Activity Reset";
  });
}

void RegenerateSeed() { NSceneController::RuntimeData::RegenerateSeed(); }

std::string ReloadScene() {
  NSceneManager::ReloadCurrentScene();
  return "Scene Reloaded";
}

Result UnlockItem(std::string_view idText, std::string_view unknown) {
  return WithEntry(eInventoryType::Items, idText, unknown, [](const InventoryItemBase& item) -> std::string {
    // Leaves a larger count alone; writing 1 over a count of 3 would lower it.
    if (item.GetUnitsFromSaveManager() > 0) return "You already have this item";
    WriteItem(item, 1);
    return Unlocked(item);
  });
}

std::string DeleteAllItems() {
  for (const InventoryItemBase* item : Catalogue(eInventoryType::Items).GetUnlockedItems())
    WriteItem(*item, 0);
  return "All Deleted";
}

std::string UnlockAllItems() {
  // Covers the whole catalogue without the check in UnlockItem, so each count ends as 1, whatever
  // it was.
  for (const InventoryItemBase& item : Catalogue(eInventoryType::Items).InventoryObjects())
    WriteItem(item, 1);
  return "All Unlocked";
}

Result UnlockDiaryEntry(std::string_view idText, std::string_view unknown) {
  return WithEntry(eInventoryType::Diary, idText, unknown, [](const InventoryItemBase& entry) {
    // Does not ask whether the entry is unlocked already; the answer is the same either way.
    ZukiholmCheats::UnlockEntry(entry.Id());
    return Unlocked(entry);
  });
}

std::string DeleteAllDiaryEntries() {
  ZukiholmCheats::DeleteAllEntries();
  return "All Deleted";
}

std::string UnlockAllDiaryEntries() {
  ZukiholmCheats::UnlockAllEntries();
  return "All Unlocked";
}

void SetSellCooldown(bool on) {
  SaveManager::SetPersistentVariable("System", "System_1_SellActivities_CoolDownQAisOn", on ? 1 : 0);
}

}  // namespace CheatActions
