#pragma once

#include <optional>

#include "engine/text/text_format.h"
#include "services/localisation/font_material_pack.h"

struct Language {
  static void Describe(Type<Language>& type);

  std::string code;
  TextDirection direction = TextDirection::LeftToRight;
  Handle<Font> font;
  Handle<FontMaterialPack> materialPack;
};

// The languages that the game speaks. A language's index is its place in the list.
class Languages : public Record {
 public:
  static void Describe(Type<Languages>& type);

  std::optional<int> IndexOf(std::string_view code) const;

  std::vector<Language> languages;
  // The code of the language that stands in for one that the game does not speak.
  std::string fallback;
};
