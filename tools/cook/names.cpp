#include "cook/names.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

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

void Names::Tolerate(std::string_view category) { tolerated.emplace(category); }

void Names::Compare(Problems& problems) const {
  for (const auto& [what, category] : categories) {
    const std::vector<std::string> known(category.declared.begin(), category.declared.end());
    std::map<std::string, std::string> messages;
    if (tolerated.contains(what)) {
      WarnOfMissing(what, category, problems);
      continue;
    }
    for (const Use& use : category.uses) {
      if (category.declared.contains(use.name)) continue;
      std::string& message = messages[use.name];
      if (message.empty()) message = UnknownName(what, use.name, known);
      problems.Add(use.origin, message);
    }
  }
}

void Names::WarnOfMissing(const std::string& what, const Category& category, Problems& problems) {
  std::vector<std::string> missing;
  const Origin* first = nullptr;
  for (const Use& use : category.uses) {
    if (category.declared.contains(use.name) || std::ranges::count(missing, use.name)) continue;
    if (!first) first = &use.origin;
    missing.push_back(use.name);
  }
  if (first)
    problems.Warn(*first, fmt::format("{} {} names without a record: {}", missing.size(), what,
                                      fmt::join(missing, ", ")));
}
