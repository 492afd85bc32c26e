#pragma once

#include "engine/data/resources.h"

// What is drawn behind the letters. Lengths are shares of the text's size, so one style suits every size.
struct TextStyle {
  static void Describe(Type<TextStyle>& type);

  float outline = 0;
  Color outlineColor;
  // Clear for no shadow.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -0.06f};
  float shadowBlur = 0;
};

// A set of styles that texts choose from by index.
class TextStyles : public Record {
 public:
  static void Describe(Type<TextStyles>& type);
  // The set that text uses when it names none.
  static const TextStyles* Main();

  // Plain for an index outside the set.
  TextStyle At(int index) const;

 private:
  std::vector<TextStyle> styles;
};
