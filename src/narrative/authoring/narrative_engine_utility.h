#pragma once

#include <string>
#include <vector>

struct TypeInfo;

namespace Quenlow::NarrativeEngine {

struct NarrativeEngineUtility {
  // "Crab" when nothing is called so; else "Crab (n)", one above the highest in use.
  static std::string ValidateAssetName(const std::string& name, const std::vector<std::string>& names);
  // The registered classes that derive from it and can be made.
  static std::vector<const TypeInfo*> FindSubTypesOf(const TypeInfo& parentType);
  static std::vector<const TypeInfo*> FindSubTypesOfIncludingParent(const TypeInfo& parentType);
};

}  // namespace Quenlow::NarrativeEngine
