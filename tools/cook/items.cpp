/*
 * Turns the files under Inventory/ into a sorted list of items and finds single items in it by
 * name or number. Listing also moves those files from the sources' documents to their bases. The
 * list points into the bases, so those entries must stay there while it is in use.
 */
#include "cook/items.h"

#include <fmt/format.h>

#include "cook/sources.h"
#include "engine/data/resource_check.h"
#include "platform/number_text.h"
#include "platform/text_tools.h"

// Splits at the first underscore: "136_Big_Candy" gives 136 and "Big_Candy". "Candy", "136_" and a
// negative number give nothing.
std::optional<NumberedName> NumberedName::Parse(std::string_view text) {
  const size_t split = text.find('_');
  const auto id = NumberText::ParseInt(text.substr(0, split));
  if (split == text.npos || split + 1 == text.size() || !id || *id < 0) return std::nullopt;
  return NumberedName{*id, std::string(text.substr(split + 1))};
}

// A second call finds no more documents to move and builds the list from the bases again.
std::vector<ItemSource> ItemSources(Sources& sources) {
  constexpr std::string_view kFolder = "Inventory/";
  // The game loads only what is derived from these files.
  for (const std::string& path : sources.DocumentsIn(kFolder))
    sources.bases.insert(sources.documents.extract(path));

  std::vector<ItemSource> items;
  for (const auto& [path, file] : sources.bases) {
    if (!path.starts_with(kFolder) || IsBaseOnly(path)) continue;
    const std::vector<std::string> steps = TextTools::Split(path, '/');
    const auto type = ParseEnum<eInventoryType>(steps[1]);
    const auto name = NumberedName::Parse(steps.back());
    if (steps.size() == 3 && type && name)
      items.push_back({*type, name->id, name->name, &file});
    else
      sources.problems.Add(file.origin, "an item's file is Inventory/<inventory type>/<id>_<Name>.yaml");
  }
  // The map sorts paths as text, which puts 10_ before 9_, so the ids are sorted as numbers here.
  std::ranges::stable_sort(items, {}, [](const ItemSource& item) { return std::pair(item.type, item.id); });
  return items;
}

// "136" is looked up as "Items/136" and "Candy" as "Items/Candy". The result points into the
// caller's list and lasts no longer than that.
const ItemSource* FindItem(const std::vector<ItemSource>& items, const std::string& written,
                           const Origin& origin, Problems& problems) {
  const std::string wanted = TextTools::Contains(written, "/") ? written : "Items/" + written;
  std::vector<std::string> known;
  for (const ItemSource& item : items) {
    const std::string folder = EnumName(item.type) + "/";
    known.push_back(folder + item.name);
    if (wanted == known.back() || wanted == folder + std::to_string(item.id)) return &item;
  }
  problems.Add(origin, UnknownName("item", wanted, known));
  return nullptr;
}
