#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

// One row of an authored list of lists. It may be written as a plain list.
struct StringList {
  static void Describe(Type<StringList>& type);

  std::vector<std::string> stringsInList;
};
