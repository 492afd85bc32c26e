#include "narrative/authoring/narrative_engine_utility.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/type_info.h"
#include "platform/number_text.h"

namespace Quenlow::NarrativeEngine {

namespace {

// 0 for the name itself and 3 for "<name> (3)".
std::optional<int> NumberOf(std::string_view other, const std::string& name) {
  if (other == name) return 0;
  const std::string opening = name + " (";
  if (!other.starts_with(opening) || !other.ends_with(')')) return std::nullopt;
  return NumberText::ParseInt(other.substr(opening.size(), other.size() - opening.size() - 1));
}

bool DerivesFrom(const TypeInfo& type, const TypeInfo& parent) {
  return type.base && (type.base == &parent || DerivesFrom(*type.base, parent));
}

}  // namespace

std::string NarrativeEngineUtility::ValidateAssetName(const std::string& name,
                                                      const std::vector<std::string>& names) {
  int64_t number = -1;
  for (const std::string& other : names)
    number = std::max<int64_t>(number, NumberOf(other, name).value_or(-1));
  if (number < 0) return name;
  std::string numbered;
  do numbered = fmt::format("{} ({})", name, ++number);
  while (std::ranges::count(names, numbered) > 0);
  return numbered;
}

std::vector<const TypeInfo*> NarrativeEngineUtility::FindSubTypesOf(const TypeInfo& parentType) {
  std::vector<const TypeInfo*> found;
  for (const std::string& name : Types::Names())
    if (const TypeInfo* type = Types::Find(name); type->create && DerivesFrom(*type, parentType))
      found.push_back(type);
  return found;
}

std::vector<const TypeInfo*> NarrativeEngineUtility::FindSubTypesOfIncludingParent(
    const TypeInfo& parentType) {
  std::vector<const TypeInfo*> found = FindSubTypesOf(parentType);
  found.push_back(&parentType);
  return found;
}

}  // namespace Quenlow::NarrativeEngine
