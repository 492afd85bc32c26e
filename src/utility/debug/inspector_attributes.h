#pragma once

#include <string>
#include <utility>

// Marks that tell an authoring tool how to present a field. They change nothing in play.
struct FieldAttribute {};

struct ReadOnlyAttribute : FieldAttribute {};

namespace Vadu_Framework {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A heading above the field.
struct CustomHeaderAttribute : FieldAttribute {
  CustomHeaderAttribute(std::string text, float spacing, FontStyle style = FontStyle::Normal)
      : text(std::move(text)), spacing(spacing), style(style) {}
  explicit CustomHeaderAttribute(std::string text, FontStyle style = FontStyle::Normal)
      : CustomHeaderAttribute(std::move(text), 8, style) {}

  std::string text;
  float spacing;
  FontStyle style;
};

struct DateAttribute : FieldAttribute {};
struct EnumPopupAttribute : FieldAttribute {};
// The field holds a member of an Enumeration.
struct EnumerationAttribute : FieldAttribute {};
struct LayerAttribute : FieldAttribute {};

}  // namespace Vadu_Framework
