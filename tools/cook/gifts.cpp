/*
 * Goes through the diary entries and items and reports those for which no way of getting them is
 * known. Each test that finds a way moves on to the next item, so a problem is added only when all
 * of them fail.
 */
#include "cook/gifts.h"

#include <fmt/format.h>

#include "cook/items.h"
#include "cook/sources.h"
#include "narrative/inventory/gifts.h"

void RefuseUngiven(Sources& sources) {
  for (const ItemSource& item : ItemSources(sources)) {
    if (item.type != eInventoryType::Diary && item.type != eInventoryType::Items) continue;
    if (sources.names.IsDeclared("gift", GiftName(item.type, item.id))) continue;
    // Owned from the start, or handed out by a redeemed code alone.
    const SourceValue* start = item.file->Find("start");
    if ((start && start->Text() != "0") || item.file->Find("fromCodes")) continue;
    // Takes the form Type:Type_id_Name, the collection before the variable's own name; a script
    // that raises it counts as giving the item.
    const std::string variable = fmt::format("{0}:{0}_{1}_{2}", EnumName(item.type), item.id, item.name);
    if (sources.names.IsDeclared("raised variable", variable)) continue;
    sources.problems.Add(item.file->origin,
                         item.type == eInventoryType::Diary
                             ? "nothing unlocks this diary entry"
                             : "nothing gives this item: no shop sells it, and no script, prize or pick-up "
                               "hands it out");
  }
}
