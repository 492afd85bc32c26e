/*
 * Reads and changes an item's count through the save manager and builds the names of its
 * variables. The item stores no count, only the text of a Guid that names the save variable:
 * SaveManagerId parses that text, and GetUnitsFromSaveManager and AddPersistent both go through
 * it. Items whose texts match therefore share one count, so a Clone shares it with its source.
 */
#include "narrative/inventory/inventory_item_base.h"

#include <fmt/format.h>

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "platform/saturating.h"

namespace Quenlow::Inventory {

namespace {

// Takes the text by reference to write the default Guid into an empty one, which is why the fields
// are mutable and const getters can call this. Text that doesn't parse gives the default Guid but
// stays as it is.
Guid ReadGuid(std::string& text) {
  if (text.empty()) text = Guid().ToString();
  return Guid::Parse(text).value_or(Guid());
}

}  // namespace

void InventoryItemPersistentData::Describe(::Type<InventoryItemPersistentData>& type) {
  using Self = InventoryItemPersistentData;
  type.Field("type", &Self::type).Field("varName", &Self::varName).Field("defaultValue", &Self::defaultValue);
  type.Field("boolValue", &Self::boolValue).Field("smidSerializable", &Self::smidSerializable);
}

Guid InventoryItemPersistentData::Smid() const { return ReadGuid(smidSerializable); }

std::string InventoryItemPersistentData::GetSMName(eInventoryType invType) const {
  return EnumName(invType) + "_" + varName;
}

// Starts with the item's composite name, so a change to the item's type, id or object name changes
// this one too.
std::string InventoryItemPersistentData::GetExtraVariableName(const InventoryItemBase& prefixItem) const {
  return prefixItem.VariableCompositeName() + "_" + varName;
}

void InventoryItemBase::Describe(::Type<InventoryItemBase>& type) {
  using Self = InventoryItemBase;
  type.Field("type", &Self::type).Field("baseAmmount", &Self::baseAmmount).Field("id", &Self::id);
  type.Field("objectName", &Self::objectName).Field("description", &Self::description);
  type.Field("topAmmountLimit", &Self::topAmmountLimit);
  type.Field("sprite", &Self::sprite).Field("worldSprite", &Self::worldSprite);
  type.Field("smidSerializable", &Self::smidSerializable).Names("variable");
  type.Field("variableStatus", &Self::variableStatus).Field("extraVariables", &Self::extraVariables);
}

InventoryItemBase::InventoryItemBase(int id, std::string objectName, int topAmmountLimit)
    : InventoryItemBase(eInventoryType::System, id, std::move(objectName), topAmmountLimit, {}) {}

InventoryItemBase::InventoryItemBase(eInventoryType type, int id, std::string objectName, int topAmmountLimit,
                                     ::Sprite sprite)
    : type(type),
      id(id),
      objectName(std::move(objectName)),
      topAmmountLimit(topAmmountLimit),
      sprite(std::move(sprite)),
      smidSerializable(Guid().ToString()) {}

Guid InventoryItemBase::SaveManagerId() const { return ReadGuid(smidSerializable); }

int InventoryItemBase::GetUnitsFromSaveManager() const {
  return SaveManager::GetPersistentVariable<int>(SaveManagerId());
}

// A negative amount takes away: 3 units and -5 store -2. Nothing is stored when the item's Guid is
// empty.
void InventoryItemBase::AddPersistent(int adition) const {
  const Guid variable = SaveManagerId();
  if (!variable.IsEmpty())
    SaveManager::SetPersistentVariable(variable, SaturatingAdd(GetUnitsFromSaveManager(), adition));
}

std::string InventoryItemBase::VariableCompositeName() const {
  return fmt::format("{}_{}_{}", EnumName(type), id, objectName);
}

}  // namespace Quenlow::Inventory
