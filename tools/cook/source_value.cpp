/*
 * Converts between JSON and a tree that records origins, and gives maps lookup by name. Members
 * sit in a vector, so a lookup is a linear search, and adding or removing one can invalidate
 * pointers and references that Find or Set returned.
 */
#include "cook/source_value.h"

#include <utility>

SourceValue SourceValue::From(const Json& json, const Origin& origin) {
  SourceValue value{.origin = origin};
  if (!json.is_structured()) {
    value.scalar = json;
    return value;
  }
  value.kind = json.is_object() ? Kind::Map : Kind::List;
  for (auto item = json.begin(); item != json.end(); ++item) {
    value.items.push_back(From(*item, origin));
    if (json.is_object()) value.items.back().key = item.key();
  }
  return value;
}

Json SourceValue::ToJson() const {
  if (kind == Kind::Scalar) return scalar;
  if (IsList()) {
    // The typed array keeps an empty list as [] instead of null.
    Json::array_t elements;
    for (const SourceValue& item : items) elements.push_back(item.ToJson());
    return elements;
  }
  // Growing an ordered object copies its members whole, so make room first.
  Json::object_t members;
  members.reserve(items.size());
  for (const SourceValue& item : items) members.emplace_back(item.key, item.ToJson());
  return members;
}

std::string SourceValue::Text() const {
  if (scalar.is_null()) return {};
  // A string comes without quotes, other scalars as JSON writes them, such as 0.5 or true.
  return scalar.is_string() ? scalar.get<std::string>() : scalar.dump();
}

const SourceValue* SourceValue::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  for (const SourceValue& member : items)
    if (member.key == name) return &member;
  return nullptr;
}

SourceValue* SourceValue::Find(std::string_view name) {
  return const_cast<SourceValue*>(std::as_const(*this).Find(name));
}

SourceValue& SourceValue::Set(std::string name, SourceValue value) {
  // Also turns a null into a map, so members can be set on a value that was left empty.
  kind = Kind::Map;
  value.key = std::move(name);
  if (SourceValue* present = Find(value.key)) return *present = std::move(value);
  return items.emplace_back(std::move(value));
}

std::optional<SourceValue> SourceValue::Take(std::string_view name) {
  SourceValue* member = Find(name);
  if (!member) return std::nullopt;
  // Moved out first, because erase shifts the later members over its place.
  SourceValue taken = std::move(*member);
  items.erase(items.begin() + (member - items.data()));
  return taken;
}
