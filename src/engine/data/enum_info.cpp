/*
 * Translates between names and numbers through two parallel lists, where the first match wins if a
 * number occurs twice. Split turns "Left, Right" into "Left" and "Right".
 */
#include "engine/data/enum_info.h"

std::optional<int64_t> EnumInfo::Find(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return values[i];
  return std::nullopt;
}

std::string EnumInfo::NameOf(int64_t value) const {
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return names[i];
  return std::to_string(value);
}

std::vector<std::string> EnumInfo::Split(std::string_view listed) {
  std::vector<std::string> names(1);
  for (char letter : listed) {
    if (letter == ',')
      names.emplace_back();
    else if (letter != ' ')
      names.back() += letter;
  }
  return names;
}
