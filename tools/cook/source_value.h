#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cook/problems.h"
#include "engine/data/json.h"

// A JSON-like value in which every part remembers where it was written, wherever it is copied to.
// NOLINTNEXTLINE(bugprone-exception-escape): it blames the JSON library's move, which is noexcept.
struct SourceValue {
  enum class Kind { Scalar, List, Map };

  static SourceValue From(const Json& json, const Origin& origin);
  Json ToJson() const;

  bool IsMap() const { return kind == Kind::Map; }
  bool IsList() const { return kind == Kind::List; }
  bool IsNull() const { return kind == Kind::Scalar && scalar.is_null(); }
  // A scalar as text; empty for null, a list or a map.
  std::string Text() const;

  // A map's members. Setting keeps the place of one that is already there.
  const SourceValue* Find(std::string_view name) const;
  SourceValue* Find(std::string_view name);
  SourceValue& Set(std::string name, SourceValue value);
  std::optional<SourceValue> Take(std::string_view name);

  Kind kind = Kind::Scalar;
  Origin origin;
  // Its name in the map that holds it.
  std::string key;
  Json scalar;
  // A list's elements or a map's members.
  std::vector<SourceValue> items;
};
