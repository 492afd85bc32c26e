#include "narrative/authoring/narrative_engine_utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/data/type_info.h"
#include "utility/debug/asset_creation.h"

namespace Quenlow::NarrativeEngine {

namespace {

bool DerivesFrom(const TypeInfo& type, const TypeInfo& parent) {
  return type.base && (type.base == &parent || DerivesFrom(*type.base, parent));
}

}  // namespace

// The names are read in order, and the name itself sets the number back to 0: after "Crab (3)", "Crab" makes
// the next one "Crab (1)".
std::string NarrativeEngineUtility::ValidateAssetName(const std::string& name,
                                                      const std::vector<std::string>& names) {
  using Vadu_Framework::NumberedSuffix, Vadu_Framework::SuffixGap;
  std::optional<int> number;
  for (const std::string& other : names) {
    // Only a blank stands before the number.
    if (const std::optional<int> numbered = NumberedSuffix(other, name, SuffixGap::Blank))
      number = std::max(number, numbered);
    else if (other == name)
      number = 0;
  }
  if (!number) return name;
  // Set back, it can land on a name in use.
  int64_t next = int64_t{*number} + 1;
  while (std::ranges::count(names, fmt::format("{} ({})", name, next)) > 0) ++next;
  return fmt::format("{} ({})", name, next);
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
