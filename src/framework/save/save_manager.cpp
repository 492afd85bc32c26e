/*
 * Gives static access to the persistent variables, loading them on first use. SaveScritableFile
 * runs StartCollections while no record is set; that takes the definition record and has
 * Deserialize fill it from the preferences, and Serialize writes the values back. A lookup by name
 * is first turned into a GUID and then goes the same way as a lookup by GUID. Global variables sit
 * beside the record in SaveState and are not part of what Serialize writes.
 */
#include "framework/save/save_manager.h"

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/data/type_info.h"
#include "framework/save/save_controller.h"
#include "platform/log.h"
#include "platform/md5.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

namespace Quenlow::ReroRarededed {

namespace {

struct SaveState {
  // Null until the start-up.
  SaveController* scritableSaveController = nullptr;
  // Stands in for a missing record, so that the stored values at least stay as they are.
  std::unique_ptr<SaveController> blank;
  // Values of any type, which last no longer than this state.
  NameMap<std::any> globalVars;
  Event<> newSaveFileEvent, newItemAdded;
};

// The next write would be the end of a damaged save. A copy made of an earlier one is never replaced.
std::string SetAside(const std::string& text) {
  // Stops at the first key that is free or already holds this text. If 1 holds another text and 2
  // is free, the copy goes to 2; meeting the same text again ends at 2 with no further copy.
  for (int number = 1;; ++number) {
    std::string key = fmt::format("{}_Unreadable_{}", SaveManager::kCollectionPreference, number);
    if (!Preferences::HasKey(key)) Preferences::SetString(key, text);
    if (Preferences::GetString(key) == text) return key;
  }
}

// Tries each kind in turn. The any_cast gives null unless the held type is exactly that kind, so a
// long does not pass for an int. The second parameter only carries the list of kinds, and no
// variant is built.
template <class... Kinds>
std::optional<std::string> PlainText(const std::any& value, std::type_identity<std::variant<Kinds...>>) {
  std::optional<std::string> text;
  const auto write = [&](const auto* held) {
    if (held) text = ValueText::Write(*held);
  };
  (write(std::any_cast<Kinds>(&value)), ...);
  return text;
}

}  // namespace

SaveController& SaveManager::SaveScritableFile() {
  SaveState& state = RunState<SaveState>();
  if (!state.scritableSaveController) [[unlikely]]
    StartCollections();
  // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): StartCollections has set it.
  return *state.scritableSaveController;
}

SaveController* SaveManager::GetSaveFileDefinition() {
  return Resources::Load<SaveController>(SaveController::kPath);
}

void SaveManager::StartCollections() {
  SaveState& state = RunState<SaveState>();
  SaveController* record = GetSaveFileDefinition();
  if (!record) {
    Log::Error("The variable definitions are not at {}", SaveController::kPath);
    // With the blank record the values are still loaded and written, but no variable can be found.
    state.blank = std::make_unique<SaveController>();
    record = state.blank.get();
  }
  for (const std::string& problem : record->Problems()) Log::Error("{}: {}", SaveController::kPath, problem);
  // From here on it counts as started, for loading the values calls back in.
  state.scritableSaveController = record;
  Deserialize();
}

void SaveManager::Deserialize() {
  SaveController& record = SaveScritableFile();
  const std::string text = Preferences::GetString(kCollectionPreference);
  StoredList list = StoredList::Read(text);
  if (!list.isWhole)
    Log::Error("The save is damaged. {} values could be read, and its text is kept under \"{}\"",
               list.elements.size(), SetAside(text));
  // Replaces the whole list, so changes made since the last write are dropped. Even from a damaged
  // save, the values that could be read are taken.
  record.ReplaceValues(std::move(list.elements));
  if (!Preferences::HasKey(kCollectionPreference)) Serialize();
  // Comes after the loaded values are in place, so that those of the old save overwrite them and
  // not the reverse.
  OldSave();
}

void SaveManager::Serialize() {
  Preferences::Set(kCollectionPreference, StoredList::Write(SaveScritableFile().UserValuesCollection));
  // Must follow the line above: it lets held commits through, and they would otherwise go ahead of
  // the values.
  SaveController::StopSaveTimer();
}

std::string SaveManager::MakeBackup() {
  Initialize();
  return Preferences::GetString(kCollectionPreference);
}

void SaveManager::RestoreBackup(std::string_view json) {
  Initialize();
  Preferences::SetString(kCollectionPreference, json);
  Preferences::Flush();
  // The values in memory must be the restored ones before Quit, because a write on leaving would
  // put the former ones back over the backup.
  Deserialize();
  Scenes::Load(0);
  Application::Quit();
}

std::string SaveManager::Md5Sum(std::string_view strToEncrypt) { return Md5::Hex(strToEncrypt); }

Guid SaveManager::IdOf(std::string_view collection, std::string_view name) {
  return SaveScritableFile().GetVariableID(collection, name);
}

VariableBase* SaveManager::GetPersistentVariableBase(Guid id) { return SaveScritableFile().GetVariable(id); }

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collection, std::string_view name) {
  // An unknown collection or name gives the empty GUID, which is in no index, so the result is
  // null.
  return GetPersistentVariableBase(IdOf(collection, name));
}

VariableBase* SaveManager::FindVariable(std::string_view reference) {
  // The first slash divides the two names: "A/B/C" is the variable "B/C" in the collection "A".
  // Without a slash the reference is read as a GUID, and text that does not parse gives null.
  const size_t slash = reference.find('/');
  if (slash == reference.npos) return GetPersistentVariableBase(Guid::Parse(reference).value_or(Guid()));
  return GetPersistentVariableBase(reference.substr(0, slash), reference.substr(slash + 1));
}

bool SaveManager::ExistCollection(std::string_view collection) {
  return SaveScritableFile().Collections.CollectionExist(collection);
}

VariableBase* SaveManager::FindForWrite(Guid id) {
  VariableBase* variable = GetPersistentVariableBase(id);
  // Null is still returned after the log entry, so the caller has to test for it.
  if (!variable) Log::Error("A write to the undefined variable {} is lost", id.ToString());
  return variable;
}

VariableBase* SaveManager::FindForWrite(std::string_view collection, std::string_view name) {
  VariableBase* variable = GetPersistentVariableBase(collection, name);
  if (!variable) Log::Error("A write to the undefined variable {}/{} is lost", collection, name);
  return variable;
}

void SaveManager::StoreGlobal(std::string_view name, std::any value) {
  Initialize();
  // Storing again under the same name replaces the value, and its type may differ from the earlier
  // one.
  RunState<SaveState>().globalVars[std::string(name)] = std::move(value);
}

const std::any* SaveManager::FindGlobal(std::string_view name) {
  Initialize();
  const NameMap<std::any>& globalVars = RunState<SaveState>().globalVars;
  const auto found = globalVars.find(name);
  // The pointer stays good while other globals are added, since an unordered_map does not move its
  // elements.
  return found == globalVars.end() ? nullptr : &found->second;
}

std::optional<std::string> SaveManager::GetStringGlobalVar(std::string_view name) {
  const std::any* value = FindGlobal(name);
  if (!value) return std::nullopt;
  if (auto text = PlainText(*value, std::type_identity<PlainValue>())) return text;
  // A value of some other kind has no text form here, so the name of its type stands in for it.
  return std::string(Types::NameOf(value->type()));
}

const std::type_info* SaveManager::GetGlobalType(std::string_view name) {
  const std::any* value = FindGlobal(name);
  return value ? &value->type() : nullptr;
}

// Neither event starts the collections, so listeners can be added before the values are loaded.
Event<>& SaveManager::NewSaveFileEvent() { return RunState<SaveState>().newSaveFileEvent; }
Event<>& SaveManager::NewItemAdded() { return RunState<SaveState>().newItemAdded; }

}  // namespace Quenlow::ReroRarededed
