#pragma once

#include <map>

#include "cook/items.h"

// Turns the `rules` of an activity or a scene, as docs/activities.md lists them, into the fields that the
// game reads. A member that is no short rule passes through as a field.
class ShortRules {
 public:
  ShortRules(Sources& sources, std::map<int, std::string> activityPaths);

  SourceValue Expand(const SourceValue& rules);

 private:
  void ExpandRule(const SourceValue& rule, SourceValue& fields);
  SourceValue Activities(const SourceValue& ids);
  SourceValue Items(const SourceValue& written);

  Problems& problems;
  std::vector<ItemSource> items;
  std::map<int, std::string> activityPaths;
};
