/*
 * Gathers declared and used names in any order and matches them only in Compare, so a use may come
 * before its declaration.
 */
#include "cook/names.h"

#include "engine/data/resource_check.h"

bool Names::Declare(std::string_view category, std::string_view name) {
  return categories[std::string(category)].declared.emplace(name).second;
}

void Names::Expect(const Origin& origin, std::string_view category, std::string_view name) {
  categories[std::string(category)].uses.push_back({origin, std::string(name)});
}

bool Names::IsDeclared(std::string_view category, std::string_view name) const {
  const auto found = categories.find(std::string(category));
  return found != categories.end() && found->second.declared.contains(std::string(name));
}

void Names::Compare(Problems& problems) const {
  // A category exists from its first declaration or use, so one that is used but never declared in
  // has all its uses reported.
  for (const auto& [what, category] : categories) {
    const std::vector<std::string> known(category.declared.begin(), category.declared.end());
    // UnknownName runs once for each missing name; further uses share the text and differ only in
    // origin.
    std::map<std::string, std::string> messages;
    for (const Use& use : category.uses) {
      if (category.declared.contains(use.name)) continue;
      std::string& message = messages[use.name];
      if (message.empty()) message = UnknownName(what, use.name, known);
      problems.Add(use.origin, message);
    }
  }
}
