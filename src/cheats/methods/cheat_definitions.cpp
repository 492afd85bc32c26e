/*
 * Declares the cheats and implements them. Each Declare ties a function to its name, GUID,
 * description and parameter names, and from these the panel builds its rows and the invoker finds
 * what to run. The diary cheats share WriteEntry, which sets an entry's count and date in the
 * saved variables; unlocking writes 1 and deleting writes 0. The Describe functions name the
 * fields of the redeem records.
 */
#include "cheats/methods/cheat_definitions.h"

#include "cheats/cheats_manager.h"
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "narrative/inventory/inventories_record.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

namespace ReroRarededed::Cheats {

namespace {

// Can be null, so each diary cheat checks it before use and otherwise does nothing.
InventoryRecordBase* Diary() { return InventoriesRecord::GetInventoryDictionary(eInventoryType::Diary); }

// Writes two variables that belong together: for an entry named "X", the count goes to "X" and the
// date to "X_Dates". Existing values are replaced, so unlocking an entry again renews its date.
void WriteEntry(const InventoryItemBase& entry, int count, DateTime date) {
  const std::string name = entry.VariableCompositeName();
  SaveManager::SetPersistentVariable("Diary", name, count);
  SaveManager::SetPersistentVariable("Diary", name + "_Dates", date);
}

}  // namespace

void CheatDefinition::cheat::Describe(Type<cheat>& type) {
  type.Field("Variables", &cheat::Variables).Field("Methods", &cheat::Methods);
}

void CheatDefinition::jsonMSG::Describe(Type<jsonMSG>& type) { type.Field("json", &jsonMSG::json); }

void CheatDefinition::CheatResponse::Describe(Type<CheatResponse>& type) {
  type.Field("success", &CheatResponse::success).Field("message", &CheatResponse::message);
}

CheatClass ReroraredededCheats::Declare() {
  // The code is read from the settings when the class is declared, and becomes part of the text
  // that the panel shows and its filter searches.
  const std::string description = Settings::GetString("cheats.openCode") + ": Snapshots, GodMode...";
  return {"ReroraredededCheats",
          {"9D99A232-12D2-4E5C-B411-698E98A24CE7", "Contains the cheats for any Rerorarededed based game"},
          {{"OpenCheatsPopup", OpenCheatsPopup, {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", description}}}};
}

void ReroraredededCheats::OpenCheatsPopup() {
  Vesk::PopUp()->CloseAll();
  CheatsManager::OpenCheatsMenu();
}

CheatClass ZukiholmCheats::Declare() {
  // The GUIDs are how calls find these cheats, so a changed one no longer matches a record made
  // with the old. UnlockEntry has to name its parameter: the CheatMethod constructor reads the
  // names with at(), which throws if there are fewer names than parameters.
  return {"ZukiholmCheats",
          {"e8da8280-063e-471e-ae32-7aed47bfa9ca", "Contains general cheats of zukiholm"},
          {{"UnlockEntry",
            UnlockEntry,
            {"f31b97dd-3061-4e1a-9cbe-c4a8ea00923c", "Unlock specific diary entry"},
            {"idDiary"}},
           {"DeleteAllEntries",
            DeleteAllEntries,
            {"6cdb95d2-89f8-4bd1-a0fe-6bd79cefc11e", "Delete all diary entries"}},
           {"UnlockAllEntries",
            UnlockAllEntries,
            {"0883ac58-510c-48ad-9826-c2e827ef7350", "Unlock all diary entries"}}}};
}

void ZukiholmCheats::UnlockEntry(int idDiary) {
  if (!Diary()) return;
  // An id that the diary does not have gives null, and nothing is written.
  if (const InventoryItemBase* entry = Diary()->GetItemById(idDiary))
    WriteEntry(*entry, 1, NTimeManager::CurrentTime());
}

void ZukiholmCheats::DeleteAllEntries() {
  if (!Diary()) return;
  // Only unlocked entries are touched. Their variables are not removed but set to 0 and the
  // earliest date.
  for (const InventoryItemBase* entry : Diary()->GetUnlockedItems()) WriteEntry(*entry, 0, DateTime::Min());
}

void ZukiholmCheats::UnlockAllEntries() {
  if (!Diary()) return;
  // The time is read once, so the dates differ by the ids alone: entry 3 is dated three days from
  // now and entry 5 two days after that.
  const DateTime now = NTimeManager::CurrentTime();
  for (const InventoryItemBase& entry : Diary()->InventoryObjects())
    WriteEntry(entry, 1, now.AddDays(entry.Id()));
}

namespace Tests {

CheatClass TestCheatsDefinition::Declare() {
  // The names pair up with the function's parameters by position. The const std::string& parameter
  // is kept as a plain std::string, because a CheatValue holds values and not references.
  return {
      "TestCheatsDefinition",
      {"F95DD097-01B6-49FE-9173-C8303DAE263C", "Test Cheats Class Description"},
      {{"DoSomethingA", DoSomethingA, {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description"}},
       {"DoSomethingB", DoSomethingB, {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description"}},
       {"DoSomethingWithParametersA",
        DoSomethingWithParametersA,
        {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description"},
        std::vector<std::string>{"integer", "text"}}}};
}

void TestCheatsDefinition::DoSomethingA() { Log::Error("AAA"); }
void TestCheatsDefinition::DoSomethingB() { Log::Error("BBB"); }

void TestCheatsDefinition::DoSomethingWithParametersA(int integer, const std::string& text) {
  Log::Error("AAA with parameters int: {}, string: {}", integer, text);
}

}  // namespace Tests
}  // namespace ReroRarededed::Cheats
