#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

// What the tags around one character ask for.
struct Emphasis {
  std::optional<Color> color;
  float size = 0;
  bool bold = false;
  bool italic = false;
};

// A text with its tags taken out, and an emphasis for each character that is left.
struct RichText {
  // Anything that is not a well-formed, known tag stays in the text.
  static RichText Parse(std::string_view text, float size, bool readTags);

  std::u32string characters;
  std::vector<Emphasis> emphasis;
};
