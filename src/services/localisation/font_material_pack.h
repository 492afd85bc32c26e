#pragma once

#include "engine/text/text_style.h"

class TextBlock;

// The outlines and shadows that suit one font. Texts ask for them by number, so a language with another font
// can answer with other looks.
class FontMaterialPack : public Record {
 public:
  static void Describe(Type<FontMaterialPack>& type);

  // The first material for an index outside the list.
  int GetMaterial(int index) const;
  void Apply(int index, TextBlock& text) const;

 private:
  Handle<TextStyles> styles;
  // Each is an index into those styles.
  std::vector<int> materials;
};
