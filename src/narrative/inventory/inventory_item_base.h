#pragma once

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "framework/save/persistent_type_data.h"
#include "narrative/inventory/inventory_type.h"
#include "platform/guid.h"

namespace Quenlow::Inventory {

class InventoryItemBase;

// Whether an item's count variable is among the save's definitions.
enum class eVariableStatus { NotSaved, Saved, Conflict };
DESCRIBE_ENUM(eVariableStatus, NotSaved, Saved, Conflict);

// A further persistent variable that belongs to an item, such as the date of a diary entry.
class InventoryItemPersistentData {
 public:
  using TypeData = ReroRarededed::TypeData;
  static void Describe(::Type<InventoryItemPersistentData>& type);

  InventoryItemPersistentData() = default;
  InventoryItemPersistentData(TypeData type, std::string varName, std::string defaultValue)
      : type(type), varName(std::move(varName)), defaultValue(std::move(defaultValue)) {}

  TypeData Type() const { return type; }
  const std::string& VarName() const { return varName; }
  Guid Smid() const;
  void SetSmid(Guid value) { smidSerializable = value.ToString(); }

  // "Diary_Dates"
  std::string GetSMName(eInventoryType invType) const;
  // "Diary_86_AllClean_Dates"
  std::string GetExtraVariableName(const InventoryItemBase& prefixItem) const;

 private:
  TypeData type = TypeData::Int;
  std::string varName;
  std::string defaultValue;
  bool boolValue = false;
  mutable std::string smidSerializable;
};

// Something that the player can own or reach. How many they have is kept by the persistent variable that it
// names; any count but 0 means unlocked.
class InventoryItemBase {
 public:
  static void Describe(::Type<InventoryItemBase>& type);

  InventoryItemBase() = default;
  InventoryItemBase(int id, std::string objectName, int topAmmountLimit);
  InventoryItemBase(eInventoryType type, int id, std::string objectName, int topAmmountLimit,
                    ::Sprite sprite);
  InventoryItemBase Clone() const { return *this; }

  int GetUnitsFromSaveManager() const;
  bool IsUnlocked() const { return GetUnitsFromSaveManager() != 0; }
  // Stops neither at zero nor at the stack limit.
  void AddPersistent(int adition) const;
  // "Items_136_Candy"
  std::string VariableCompositeName() const;

  eInventoryType Type() const { return type; }
  int BaseAmmount() const { return baseAmmount; }
  int Id() const { return id; }
  const std::string& ObjectName() const { return objectName; }
  const std::string& Description() const { return description; }
  // 1 for a unique item, more for a consumable.
  int TopAmmountLimit() const { return topAmmountLimit; }
  const ::Sprite& Sprite() const { return sprite; }
  const ::Sprite& WorldSprite() const { return worldSprite; }
  Guid SaveManagerId() const;
  eVariableStatus VariableStatus() const { return variableStatus; }
  const std::vector<InventoryItemPersistentData>& ExtraVariables() const { return extraVariables; }

  void SetType(eInventoryType value) { type = value; }
  void SetBaseAmmount(int value) { baseAmmount = value; }
  void SetId(int value) { id = value; }
  void SetObjectName(std::string value) { objectName = std::move(value); }
  void SetDescription(std::string value) { description = std::move(value); }
  void SetTopAmmountLimit(int value) { topAmmountLimit = value; }
  void SetSprite(::Sprite value) { sprite = std::move(value); }
  void SetWorldSprite(::Sprite value) { worldSprite = std::move(value); }
  void SetSaveManagerId(Guid value) { smidSerializable = value.ToString(); }
  void SetVariableStatus(eVariableStatus value) { variableStatus = value; }
  void SetExtraVariables(std::vector<InventoryItemPersistentData> value) {
    extraVariables = std::move(value);
  }

 private:
  eInventoryType type = eInventoryType::System;
  int baseAmmount = 0;
  int id = 0;
  std::string objectName;
  std::string description;
  int topAmmountLimit = 1;
  ::Sprite sprite;
  ::Sprite worldSprite;
  mutable std::string smidSerializable;
  eVariableStatus variableStatus = eVariableStatus::NotSaved;
  std::vector<InventoryItemPersistentData> extraVariables;
};

}  // namespace Quenlow::Inventory

using Quenlow::Inventory::InventoryItemBase;
