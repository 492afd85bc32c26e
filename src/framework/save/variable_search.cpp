/*
 * Lists and searches the saved variables. Both methods start from VariablesOfType, which walks the
 * collections in order and filters by data type, so their results keep that order. One pairs full
 * paths with IDs, the other returns the full paths that match a search text.
 */
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "platform/text_tools.h"
#include "platform/utf8.h"

namespace Quenlow::ReroRarededed {

namespace {

// A null type lets every variable through. With a type given, a variable that reports no data type
// is left out.
std::vector<const VariableBase*> VariablesOfType(const std::type_info* type) {
  std::vector<const VariableBase*> variables;
  for (const Collection& collection : SaveManager::SaveScritableFile().Collections.Collections)
    for (const VariableBase* variable : collection.GetListVariables())
      if (!type || (variable->DataType() && *variable->DataType() == *type)) variables.push_back(variable);
  return variables;
}

}  // namespace

OrderedMap<std::string, std::string> SaveManager::GetAllVariablesKeys(const std::type_info* type) {
  OrderedMap<std::string, std::string> keys;
  for (const VariableBase* variable : VariablesOfType(type))
    keys.Entries().emplace_back(variable->FullPath(), variable->IdVariable().ToString());
  return keys;
}

std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view str,
                                                                     bool coincideOnlyAtStart,
                                                                     const std::type_info* type) {
  const std::string search = Utf8::ToLower(str);
  const std::vector<std::string> halves = TextTools::Split(search, ':');
  // A text such as "Shop:co" asks for the collection named exactly "shop" and matches only "co"
  // against variable names. With nothing before the colon, or with no single colon, the whole text
  // is tried on both names.
  const bool namesCollection = halves.size() == 2 && !halves[0].empty();
  // Both sides are already in lower case here, which is what makes the search ignore case.
  const auto matches = [&](const std::string& name, const std::string& part) {
    return coincideOnlyAtStart ? name.starts_with(part) : TextTools::Contains(name, part);
  };

  std::vector<std::string> found;
  for (const VariableBase* variable : VariablesOfType(type)) {
    const std::string collection = Utf8::ToLower(variable->NameCollection());
    const std::string name = Utf8::ToLower(variable->NameVariable());
    const bool wanted = namesCollection ? collection == halves[0] && matches(name, halves[1])
                                        : matches(collection, search) || matches(name, search);
    if (wanted) found.push_back(variable->FullPath());
  }
  return found;
}

}  // namespace Quenlow::ReroRarededed
