// Gives scripts the save, the game's clock and the text table.

#include "flowchart/script_host.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "services/localisation/localisation.h"

namespace {

using Quenlow::ReroRarededed::TypeData;
using Quenlow::TimeManager::NTimeManager;

// A key that cannot be parsed becomes the default Guid, so the lookup that follows decides what
// happens.
Guid IdOf(std::string_view key) { return Guid::Parse(key).value_or(Guid()); }

// Scripts have one kind of fraction, so a Double is a float to them.
bool IsDouble(const VariableBase* variable) { return variable && variable->IdType() == TypeData::Double; }

// A Double is narrowed to a float here, and Write widens it again. Types without a case of their
// own pass through Value().
SavedValue ValueOf(const VariableBase& variable) {
  switch (variable.IdType()) {
    case TypeData::Bool:
      return variable.GetValue<bool>();
    case TypeData::Int:
      return variable.GetValue<int>();
    case TypeData::Float:
      return variable.GetValue<float>();
    case TypeData::Double:
      return static_cast<float>(variable.GetValue<double>());
    case TypeData::DateTime:
      return variable.GetValue<DateTime>();
    default:
      return variable.Value();
  }
}

// The id goes out as text, the form that Read and Write turn back into a Guid with IdOf.
std::optional<SavedVariable> Find(std::string_view reference) {
  const VariableBase* variable = SaveManager::FindVariable(reference);
  if (!variable) return std::nullopt;
  return SavedVariable{variable->IdVariable().ToString(), variable->FullPath(), ValueOf(*variable)};
}

// The value comes in holding the type that the script wants. For an unknown key it keeps its
// content, so the caller's own value serves as the default.
void Read(std::string_view key, SavedValue& value) {
  const VariableBase* variable = SaveManager::GetPersistentVariableBase(IdOf(key));
  if (!variable) return;
  // If the types match, the stored value moves across, which is also how a Double reaches a float.
  // If not, the variable itself is asked for the wanted type: an Int read into a float goes
  // through GetValue<float>().
  if (SavedValue stored = ValueOf(*variable); stored.index() == value.index())
    value = std::move(stored);
  else
    std::visit([&]<class T>(T& wanted) { wanted = variable->GetValue<T>(); }, value);
}

void Write(std::string_view key, const SavedValue& value) {
  const Guid id = IdOf(key);
  // A script can only hand over a float, so the variable's own type is looked up first and a
  // Double is set as a double. Other values are set in the type that they arrive in.
  if (std::holds_alternative<float>(value) && IsDouble(SaveManager::GetPersistentVariableBase(id)))
    SaveManager::SetPersistentVariable<double>(id, std::get<float>(value));
  else
    std::visit([&](const auto& plain) { SaveManager::SetPersistentVariable(id, plain); }, value);
}

// An empty optional lets the caller tell a missing key from a text that is empty.
std::optional<std::string> Localise(std::string_view key) {
  return Localisation::KeyExist(key) ? std::optional(Localisation::Text(key)) : std::nullopt;
}

bool Bind() {
  ScriptHost& host = ScriptHost::Get();
  host.findSaved = &Find;
  host.readSaved = &Read;
  host.writeSaved = &Write;
  host.now = &NTimeManager::CurrentTime;
  host.today = &NTimeManager::Today;
  host.localise = &Localise;
  return true;
}

// Its initialiser runs Bind() during static initialisation, so ScriptHost::Get() has to work that
// early. Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool kBound = Bind();

}  // namespace
