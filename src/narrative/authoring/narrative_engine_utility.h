#pragma once

#include <string>
#include <vector>

struct TypeInfo;

namespace Quenlow::NarrativeEngine {

struct NarrativeEngineUtility {
  // "Crab" when no name is Crab or holds "Crab (n)". Else "Crab (n + 1)", n the highest number after the last
  // name that is Crab itself (which counts as 0), or the first free one above it.
  static std::string ValidateAssetName(const std::string& name, const std::vector<std::string>& names);
  // The registered classes that derive from it and can be made.
  static std::vector<const TypeInfo*> FindSubTypesOf(const TypeInfo& parentType);
  static std::vector<const TypeInfo*> FindSubTypesOfIncludingParent(const TypeInfo& parentType);
};

}  // namespace Quenlow::NarrativeEngine
