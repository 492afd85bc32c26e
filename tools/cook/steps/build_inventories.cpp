/*
 * Turns the item files into one inventory record for each type and defines the variables that go
 * with the items. BuildInventories walks the types and calls BuildItem for the items of each;
 * BuildItem declares the item's names, defines its variables and copies the authored fields. A
 * duplicate or an unknown field is reported without stopping the build.
 */
#include <fmt/format.h>

#include "cook/items.h"
#include "cook/sources.h"
#include "cook/variables.h"
#include "engine/data/resource_check.h"

namespace {

// The members of an item's file that are fields of the item.
const std::map<std::string, std::string> kFields = {{"icon", "sprite"},
                                                    {"worldIcon", "worldSprite"},
                                                    {"limit", "topAmmountLimit"},
                                                    {"description", "description"}};

SourceValue BuildItem(Sources& sources, const ItemSource& item) {
  const Origin& origin = item.file->origin;
  const std::string type = EnumName(item.type);
  const std::string composite = fmt::format("{}_{}_{}", type, item.id, item.name);
  // Both forms are declared, such as Items/7 and Items/Candy, so neither id nor name may repeat
  // within a type. The name is not declared when the id was already taken.
  if (!sources.names.Declare("item", fmt::format("{}/{}", type, item.id)) ||
      !sources.names.Declare("item", type + "/" + item.name))
    sources.problems.Add(origin, "another item of this type has the same id or name");
  if (item.type == eInventoryType::Diary) sources.names.Declare("diary id", std::to_string(item.id));
  if (item.type == eInventoryType::Items) sources.names.Declare("item id", std::to_string(item.id));

  VariableDefinition count{.collection = type, .name = composite, .owner = "InventoryManager"};
  // Without `start` the definition keeps its own default.
  if (const SourceValue* start = item.file->Find("start")) count.defaultValue = start->Text();
  Json fields = {{"type", type},
                 {"id", item.id},
                 {"objectName", item.name},
                 {"smidSerializable", DefineVariable(sources, origin, count)},
                 {"variableStatus", "Saved"}};
  // A diary entry gets a second variable, whose name ends in _Dates, beside its count.
  if (item.type == eInventoryType::Diary) {
    const VariableDefinition date{
        .collection = type, .name = composite + "_Dates", .type = "DateTime", .owner = count.owner};
    fields["extraVariables"] = {{"type", date.type},
                                {"varName", "Dates"},
                                {"smidSerializable", DefineVariable(sources, origin, date)}};
  }

  SourceValue built = SourceValue::From(fields, origin);
  // Starts with the members that are accepted but not copied to a field; `start`, for one, became
  // the default value above. The loop adds those that are copied, and whatever is in neither group
  // is reported.
  std::vector<std::string> known{"start", "price", "shelf", "name", "text", "fromCodes"};
  for (const auto& [written, field] : kFields) {
    known.push_back(written);
    if (const SourceValue* value = item.file->Find(written)) built.Set(field, *value);
  }
  for (const SourceValue& member : item.file->items)
    if (std::ranges::count(known, member.key) == 0)
      sources.problems.Add(member.origin, UnknownName("item field", member.key, known));
  return built;
}

// Makes InventoryRecord/Inventory_<type> for every type, and the variables that count the items.
void BuildInventories(Sources& sources) {
  const std::vector<ItemSource> items = ItemSources(sources);
  if (items.empty()) return;
  for (const std::string& type : DescribeEnum(eInventoryType{}).names) {
    // A type without items still gets its record, with an empty list.
    const Json empty = {
        {"record", "InventoryRecordBase"}, {"inventoryType", type}, {"inventoryObjects", Json::array()}};
    SourceValue record = SourceValue::From(empty, sources.OriginOf("Inventory/" + type));
    // An item is built only under its own type. Building it twice would report its own names as
    // duplicates.
    for (const ItemSource& item : items)
      if (EnumName(item.type) == type)
        record.Find("inventoryObjects")->items.push_back(BuildItem(sources, item));
    sources.documents["InventoryRecord/Inventory_" + type] = std::move(record);
  }
}
REGISTER_COOK_STEP(BuildInventories);

}  // namespace
