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
  // Reports each use of a name that nobody declared.
  void Compare(Problems& problems) const;

 private:
  struct Use {
    Origin origin;
    std::string name;
  };
  struct Category {
    std::set<std::string> declared;
    std::vector<Use> uses;
  };

  std::map<std::string, Category> categories;
};
