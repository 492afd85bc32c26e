/*
 * Translates the members of a rules map, in the order written, into a new map of game fields.
 * Expand hands each member to ExpandRule, which renames it, converts its value, or both;
 * Activities turns ids into document paths and Items turns item names into references. Set
 * replaces, so the later of two rules that fill one field wins, while needs, consumes and lacks
 * append to their lists. An id or item that cannot be resolved is left out, and the rest is still
 * expanded.
 */
#include "cook/short_rules.h"

#include <fmt/format.h>

#include "cook/sources.h"
#include "platform/number_text.h"
#include "platform/text_tools.h"

namespace {

using Renames = std::map<std::string, std::string>;

const Renames kPlainRules = {{"hours", "timeInterval"},
                             {"vips", "vipCharacters"},
                             {"if", "requiredSMVariables"},
                             {"ifAny", "optionalSMVariables"},
                             {"datePriority", "prioritizeWhenDateModifierIsInRange"}};
const Renames kActivityRules = {{"brings", "overwrittenActivities"},
                                {"with", "requiredActivities"},
                                {"withAny", "optionalRequiredActivities"},
                                {"without", "excludedActivities"}};
const Renames kCountModes = {{"==", "Equals"}, {">", "GreaterThan"}, {"<", "SmallerThan"}};

// A single value counts as a list of one and null as an empty list, so `needs:` with nothing after
// it asks for no items.
SourceValue AsList(const SourceValue& value) {
  if (value.IsList()) return value;
  SourceValue list = SourceValue::From(Json::array(), value.origin);
  if (!value.IsNull()) list.items.push_back(value);
  return list;
}

void AddToList(SourceValue& fields, const std::string& name, const SourceValue& more) {
  SourceValue list =
      fields.Find(name) ? AsList(*fields.Find(name)) : SourceValue::From(Json::array(), more.origin);
  list.items.insert(list.items.end(), more.items.begin(), more.items.end());
  fields.Set(name, std::move(list));
}

}  // namespace

// Keeps a reference to the problems in `sources`, which must therefore outlive this object. The
// items are gathered once, here.
ShortRules::ShortRules(Sources& sources, std::map<int, std::string> activityPaths)
    : problems(sources.problems), items(ItemSources(sources)), activityPaths(std::move(activityPaths)) {}

SourceValue ShortRules::Expand(const SourceValue& rules) {
  SourceValue fields = SourceValue::From(Json::object(), rules.origin);
  // An empty `rules:` is null and has no members, so it passes and gives an empty map.
  if (!rules.IsMap() && !rules.IsNull()) {
    problems.Add(rules.origin, "expected rules, such as {hours: 6-12}");
    return fields;
  }
  for (const SourceValue& rule : rules.items) ExpandRule(rule, fields);
  return fields;
}

void ShortRules::ExpandRule(const SourceValue& rule, SourceValue& fields) {
  const auto set = [&](const char* field, const Json& value) {
    fields.Set(field, SourceValue::From(value, rule.origin));
  };
  const std::string& name = rule.key;
  if (kPlainRules.contains(name)) {
    fields.Set(kPlainRules.at(name), rule);
  } else if (kActivityRules.contains(name)) {
    fields.Set(kActivityRules.at(name), Activities(rule));
  } else if (name == "chance") {
    set("alwaysShow", false);
    fields.Set("showProbability", rule);
  } else if (name == "dates" && rule.scalar.is_string()) {
    set("dateModifierMode", "Preset");
    set("dateModifierPreset", "DateModifierPresets/" + rule.Text());
  } else if (name == "dates") {
    // Here the value is no string, so it is the modifier itself and not the name of a preset.
    fields.Set("dateModifier", rule);
  } else if (name == "waitsForDate" && rule.scalar.is_boolean()) {
    set("availabilityMode", rule.scalar ? "WaitForAppearDateSet" : "Always");
  } else if (name == "wait" && rule.scalar.is_boolean()) {
    set("appearMode", rule.scalar ? "OnlyShowThis" : "Default");
  } else if (name == "priority") {
    set("prioritizeWhenAppearDateChange", true);
    fields.Set("priorityRemoveTrigger", rule);
  } else if (name == "needs" || name == "consumes") {
    const SourceValue named = Items(rule);
    AddToList(fields, "requiredItems", named);
    // A consumed item is also a required one, so it goes into both lists.
    if (name == "consumes") AddToList(fields, "consumableItems", named);
  } else if (name == "lacks") {
    AddToList(fields, "excludedItems", Items(rule));
  } else if (name == "tutorial") {
    // Set returns the stored copy, so ids are replaced by paths inside `fields` and the rule
    // itself stays as written.
    for (SourceValue& member : fields.Set("tutorialMembers", AsList(rule)).items)
      if (const SourceValue* ids = member.Find("activities")) member.Set("activities", Activities(*ids));
  } else {
    // Also reached by waitsForDate and wait when their value is no boolean; they then keep their
    // name and value.
    fields.Set(name, rule);
  }
}

SourceValue ShortRules::Activities(const SourceValue& ids) {
  SourceValue paths = SourceValue::From(Json::array(), ids.origin);
  for (const SourceValue& id : AsList(ids).items) {
    const auto found = activityPaths.find(NumberText::ParseInt(id.Text()).value_or(-1));
    if (found == activityPaths.end())
      problems.Add(id.origin, fmt::format("unknown activity id \"{}\"", id.Text()));
    else
      paths.items.push_back(SourceValue::From(found->second, id.origin));
  }
  return paths;
}

SourceValue ShortRules::Items(const SourceValue& written) {
  SourceValue references = SourceValue::From(Json::array(), written.origin);
  for (const SourceValue& each : AsList(written).items) {
    const std::vector<std::string> words = TextTools::Split(each.Text(), ' ');
    const ItemSource* item = FindItem(items, words[0], each.origin, problems);
    if (!item) continue;
    Json reference = {{"id", item->id}, {"type", EnumName(item->type)}, {"name", item->name}};
    // "Candy > 2" gives mode GreaterThan and quantity 2; "Candy" alone gives neither. "Candy 2" is
    // reported, yet its reference is still added, without a count.
    const auto quantity = NumberText::ParseInt(words.back());
    if (words.size() == 3 && kCountModes.contains(words[1]) && quantity)
      reference.update({{"mode", kCountModes.at(words[1])}, {"quantity", *quantity}});
    else if (words.size() > 1)
      problems.Add(each.origin, "an item's count is compared with ==, > or <, as in \"Candy > 2\"");
    references.items.push_back(SourceValue::From(reference, each.origin));
  }
  return references;
}
