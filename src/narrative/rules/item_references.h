#pragma once

#include "engine/core/object.h"
#include "narrative/inventory/inventory_type.h"

namespace Quenlow::NarrativeEngine {

// A rule's name for one item of the catalogue. The player has none of an item that does not exist.
struct NActivityInventoryItem {
  static void Describe(Type<NActivityInventoryItem>& type);
  NActivityInventoryItem() = default;
  NActivityInventoryItem(int id, std::string name, eInventoryType type)
      : id(id), type(type), name(std::move(name)) {}

  bool IsUnlocked() const;
  int Units() const;

  int id = 0;
  eInventoryType type = eInventoryType::Items;
  // Only for the reader.
  std::string name;
};

// Spawning takes one unit from Items, whatever the type and quantity say.
struct NActivityConsumableInventoryItem : NActivityInventoryItem {
  using NActivityInventoryItem::NActivityInventoryItem;
  static void Describe(Type<NActivityConsumableInventoryItem>& type);

  int quantity = 0;
};

struct NActivityRequiredInventoryItem : NActivityInventoryItem {
  // By default the item must be unlocked; the others compare its count with the quantity.
  enum class Mode { Default, Equals, GreaterThan, SmallerThan };

  using NActivityInventoryItem::NActivityInventoryItem;
  static void Describe(Type<NActivityRequiredInventoryItem>& type);
  bool IsMet() const;

  Mode mode = Mode::Default;
  int quantity = 1;
};
DESCRIBE_ENUM(NActivityRequiredInventoryItem::Mode, Default, Equals, GreaterThan, SmallerThan);

}  // namespace Quenlow::NarrativeEngine
