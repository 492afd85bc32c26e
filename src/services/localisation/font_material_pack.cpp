/*
 * Resolves a text's material number to one of the pack's styles and puts it on the text block.
 */
#include "services/localisation/font_material_pack.h"

#include "engine/data/describe.h"
#include "engine/text/text_block.h"

REGISTER_TYPE(FontMaterialPack);

void FontMaterialPack::Describe(Type<FontMaterialPack>& type) {
  type.Field("styles", &FontMaterialPack::styles).Field("materials", &FontMaterialPack::materials);
}

int FontMaterialPack::GetMaterial(int index) const {
  if (materials.empty()) return 0;
  // With three materials, 2 gives the last, while 3 and -1 both give materials[0].
  return index >= 0 && index < std::ssize(materials) ? materials[index] : materials[0];
}

void FontMaterialPack::Apply(int index, TextBlock& text) const {
  // The number set next is an index into these styles.
  text.SetStyles(styles);
  text.SetStyle(GetMaterial(index));
}
