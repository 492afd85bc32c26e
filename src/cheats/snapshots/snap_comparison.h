#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace ReroRarededed::Cheats {

// A variable whose value differs between two saves.
struct varList {
  std::string idVar;
  std::string name;
  std::string val1;
  std::string val2;
  std::optional<std::string> overValue{};
  bool included = true;
};

// The differing variables of one save collection.
struct snapComparison {
  bool GroupIncluded() const;
  void SetGroupIncluded(bool included);

  std::string collection;
  std::vector<varList> variables{};
};

// In the order of the second save. What only the first holds is not reported.
std::vector<snapComparison> CompareSaves(std::string_view firstSave, std::string_view secondSave);
std::string ComparisonJson(const std::vector<snapComparison>& groups);

}  // namespace ReroRarededed::Cheats
