#pragma once

#include <string>

#include "engine/data/enum_info.h"
#include "engine/text/font.h"

enum class TextAlign { Left, Center, Right };
DESCRIBE_ENUM(TextAlign, Left, Center, Right);

enum class VerticalAlign { Top, Middle, Bottom };
DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom);

// Auto follows each paragraph's first letter.
enum class TextDirection { Auto, LeftToRight, RightToLeft };
DESCRIBE_ENUM(TextDirection, Auto, LeftToRight, RightToLeft);

// Everything that decides where a text's glyphs go, apart from its box.
struct TextFormat {
  std::string text;
  Handle<Font> font;
  float fontSize = 48;
  // Above 0, text that overflows its box shrinks, but no further than to this size.
  float minSize = 0;
  float lineSpacing = 1;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  TextDirection direction = TextDirection::Auto;
  bool wrap = true;
  bool rich = true;

  bool operator==(const TextFormat&) const = default;
};
