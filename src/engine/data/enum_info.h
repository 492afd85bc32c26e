#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The names of an enumeration's members, so that resources can use them in place of numbers.
struct EnumInfo {
  template <class E>
  EnumInfo(std::string_view listed, std::initializer_list<E> members) : names(Split(listed)) {
    for (E member : members) values.push_back(static_cast<int64_t>(member));
  }

  std::optional<int64_t> Find(std::string_view name) const;
  // The number as text when no member has it.
  std::string NameOf(int64_t value) const;
  static std::vector<std::string> Split(std::string_view listed);

  std::vector<std::string> names;
  std::vector<int64_t> values;
};

// Goes after the enumeration, in its namespace: DESCRIBE_ENUM(Side, Left, Right);
#define DESCRIBE_ENUM(Enum, ...)                                 \
  [[maybe_unused]] inline const EnumInfo& DescribeEnum(Enum) {   \
    using enum Enum;                                             \
    static const EnumInfo enumInfo(#__VA_ARGS__, {__VA_ARGS__}); \
    return enumInfo;                                             \
  }                                                              \
  static_assert(true)

template <class E>
std::string EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = DescribeEnum(E{}).Find(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}
