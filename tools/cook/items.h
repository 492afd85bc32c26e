#pragma once

#include <optional>

#include "cook/source_value.h"
#include "narrative/inventory/inventory_type.h"

class Sources;

// A file's name, such as "136_Candy", in its two parts.
struct NumberedName {
  static std::optional<NumberedName> Parse(std::string_view text);

  int id = 0;
  std::string name;
};

// One file of resources/Inventory, such as Items/136_Candy.yaml.
struct ItemSource {
  eInventoryType type;
  int id;
  std::string name;
  const SourceValue* file;
};

// Every item, by type and then id. Any step may ask, and may read the files' `price` and `text`.
std::vector<ItemSource> ItemSources(Sources& sources);

// "Candy", "136", or with a type other than Items, "Diary/AllClean". Null after reporting that there is none.
const ItemSource* FindItem(const std::vector<ItemSource>& items, const std::string& written,
                           const Origin& origin, Problems& problems);
