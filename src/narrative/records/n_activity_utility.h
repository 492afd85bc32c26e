#pragma once

#include <map>

#include "narrative/records/n_activity_type.h"

namespace Quenlow::NarrativeEngine {

// Knows the record class of each kind of activity, by asking every such class that is registered.
class NActivityUtility {
 public:
  // By the kind's id.
  static const std::map<int, NRequiredActivityInfo>& RequiredInfos();
  // Throws for a kind without a class.
  static const NRequiredActivityInfo& GetRequiredActivityInfoByType(const NActivityType& type);
  static std::vector<const TypeInfo*> GetSystemTypesFromActivityTypes(
      const std::vector<NActivityType>& types);
};

}  // namespace Quenlow::NarrativeEngine
