/*
 * Carries values from the earlier save format over to today's variables. SaveManager::Deserialize
 * ends by calling OldSave, which loads the layout record and hands the old text to OnParse; that
 * walks the collections and names, and Migrate looks each pair up in the layout to get a GUID. The
 * old text then moves to a backup key, from which RestoreOldSave can put it back for another pass.
 */
#include "framework/save/old_save.h"

#include <algorithm>

#include "engine/data/record_json.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace Quenlow::ReroRarededed {

REGISTER_TYPE(OldSave);

void OldSave::MValue2::Describe(::Type<MValue2>& type) {
  type.Field("Type", &MValue2::Type).Field("defaultData", &MValue2::defaultData);
  type.Field("idData", &MValue2::idData).Names("variable");
}

template <class Value>
void OldSave::Table<Value>::Describe(Type<Table>& type) {
  type.Field("m_keys", &Table::m_keys).Field("m_values", &Table::m_values);
}

void OldSave::MValue::Describe(Type<MValue>& type) { type.Field("Collection", &MValue::Collection); }
void OldSave::Describe(Type<OldSave>& type) { type.Field("DataBase", &OldSave::DataBase); }

template <class Value>
const Value* OldSave::Table<Value>::Find(std::string_view key) const {
  // Lists of unequal length are read as far as the shorter one: with 3 keys and 2 values, the
  // third key is not found. Of repeated keys the first wins.
  for (size_t i = 0; i < std::min(m_keys.size(), m_values.size()); ++i)
    if (m_keys[i] == key) return &m_values[i];
  return nullptr;
}

namespace {

void Migrate(const OldSave& layout, const std::string& collection, const std::string& name,
             const OldSave::MValue2& old) {
  const OldSave::MValue* variables = layout.DataBase.Find(collection);
  const OldSave::MValue2* target = variables ? variables->Collection.Find(name) : nullptr;
  if (!target)
    return Log::Warning("The {} \"{}:{}\" don't exist in NewCollection File (Or not parse Guid assigned)",
                        variables ? "Variable" : "Collection", collection, name);

  const std::optional<Guid> id = Guid::Parse(target->idData.value_or(""));
  // A GUID that does not parse or has no definition is passed over without a log entry. An old
  // entry with no defaultData leaves its variable with no stored value.
  if (id && SaveManager::ExistPersistentVariable(*id))
    SaveManager::SaveScritableFile().SetVariableValue(*id, old.defaultData);
}

}  // namespace

void OldSaveParser::OnParse(std::string_view json, const OldSave& oldSaveCollection) {
  std::string problem;
  const auto save = FromJson<OldSave>(json, JsonStyle::Graph, &problem);
  if (!save) return Log::Error("The old save cannot be read: {}", problem);

  const OldSave::Database& collections = save->DataBase;
  for (size_t i = 0; i < std::min(collections.m_keys.size(), collections.m_values.size()); ++i) {
    const OldSave::Collection& variables = collections.m_values[i].Collection;
    for (size_t j = 0; j < std::min(variables.m_keys.size(), variables.m_values.size()); ++j)
      Migrate(oldSaveCollection, collections.m_keys[i], variables.m_keys[j], variables.m_values[j]);
  }
}

bool SaveManager::CheckCollection() {
  Initialize();
  return Preferences::HasKey(kOldSavePreference);
}

void SaveManager::OldSave() {
  if (!CheckCollection()) return;
  const auto* layout = Resources::Load<ReroRarededed::OldSave>(ReroRarededed::OldSave::kPath);
  // Without the layout the old save stays under its key, so a later start can still migrate it.
  if (!layout) return;

  if (const std::string text = Preferences::GetString(kOldSavePreference); !text.empty()) {
    OldSaveParser::OnParse(text, *layout);
    // The values must be in the preferences before the old save leaves them.
    Serialize();
    // Copied before the key below is deleted, so the text is under at least one key throughout.
    // Text that could not be parsed is kept too.
    Preferences::SetString(kOldSaveBackup, text);
  }
  Preferences::DeleteKey(kOldSavePreference);
  Preferences::Flush();
}

void SaveManager::RestoreOldSave() {
  Initialize();
  if (!Preferences::HasKey(kOldSaveBackup)) return;
  // Nothing is migrated here. The next Deserialize finds the key and overwrites the variables
  // then.
  Preferences::SetString(kOldSavePreference, Preferences::GetString(kOldSaveBackup));
  Preferences::DeleteKey(kOldSaveBackup);
  Preferences::Flush();
}

}  // namespace Quenlow::ReroRarededed
