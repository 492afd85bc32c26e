#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cook/problems.h"

// The names that exist and the names that are used, by category: "sprite", "sound", "text key" and so on.
class Names {
 public:
  // False when it was declared before.
  bool Declare(std::string_view category, std::string_view name);
  void Expect(const Origin& origin, std::string_view category, std::string_view name);
  bool IsDeclared(std::string_view category, std::string_view name) const;
  // Reports each use of a name that nobody declared. Those of a tolerated category are summed up in one
  // warning.
  void Compare(Problems& problems) const;
  void Tolerate(std::string_view category);

 private:
  struct Use {
    Origin origin;
    std::string name;
  };
  struct Category {
    std::set<std::string> declared;
    std::vector<Use> uses;
  };

  static void WarnOfMissing(const std::string& what, const Category& category, Problems& problems);

  std::map<std::string, Category> categories;
  std::set<std::string> tolerated;
};
