#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/data/enum_info.h"
#include "platform/date_time.h"

namespace Quenlow::ReroRarededed {

// Null is the tag of everything that is stored as JSON: colours, vectors and records.
enum class TypeData { Int, Float, String, Bool, DateTime, Double, Null = 99 };
DESCRIBE_ENUM(TypeData, Int, Float, String, Bool, DateTime, Double, Null);

// Between C++ types and the tags that variables are declared with.
struct PersistentTypeData {
  using TypeData = ReroRarededed::TypeData;

  // Null counts as text. A number that is no tag gives none.
  static const std::type_info* GetTypeFromEnum(TypeData tag);

  template <class T>
  static constexpr TypeData GetEnumFromType() {
    if constexpr (std::is_same_v<T, int>) return TypeData::Int;
    if constexpr (std::is_same_v<T, float>) return TypeData::Float;
    if constexpr (std::is_convertible_v<T, std::string>) return TypeData::String;
    if constexpr (std::is_same_v<T, bool>) return TypeData::Bool;
    if constexpr (std::is_same_v<T, DateTime>) return TypeData::DateTime;
    if constexpr (std::is_same_v<T, double>) return TypeData::Double;
    return TypeData::Null;
  }
  template <class T>
  static constexpr TypeData GetEnumFromType(const T&) {
    return GetEnumFromType<T>();
  }
};

// A type with a tag and a text form of its own.
template <class T>
concept PlainKind = (PersistentTypeData::GetEnumFromType<T>() != TypeData::Null);

// Enumerations and other sizes of integer are left out on purpose: they would be taken for records.
template <class T>
concept StorableKind = PlainKind<T> || std::is_class_v<T>;

}  // namespace Quenlow::ReroRarededed

using Quenlow::ReroRarededed::PersistentTypeData;
