#pragma once

#include <optional>
#include <variant>

#include "framework/save/persistent_type_data.h"

namespace Quenlow::ReroRarededed {

// In the order of the tags.
using PlainValue = std::variant<int, float, std::string, bool, DateTime, double>;

// The stored texts of plain values. In all of these the tag Null stands for text.
namespace ValueText {

std::string Write(const PlainValue& value);
std::optional<PlainValue> Read(std::string_view text, TypeData tag);
// A fraction becomes the nearest integer, a half the even one. Dates convert only to and from text.
std::optional<PlainValue> Convert(const PlainValue& value, TypeData tag);
// 0, false, empty text or the minimum date.
PlainValue Zero(TypeData tag);

}  // namespace ValueText

inline TypeData TagOf(const PlainValue& value) { return static_cast<TypeData>(value.index()); }

// None when the number does not fit. A fraction is dropped.
std::optional<int> NarrowToInt(double number);

}  // namespace Quenlow::ReroRarededed
