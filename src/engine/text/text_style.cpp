/*
 * Registers the style fields for data files and looks styles up by index, falling back to a
 * default style without outline or visible shadow.
 */
#include "engine/text/text_style.h"

#include "engine/data/describe.h"

REGISTER_TYPE(TextStyles);

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Field("outline", &TextStyle::outline).Field("outlineColor", &TextStyle::outlineColor);
  type.Field("shadowColor", &TextStyle::shadowColor).Field("shadowOffset", &TextStyle::shadowOffset);
  type.Field("shadowBlur", &TextStyle::shadowBlur);
}

void TextStyles::Describe(Type<TextStyles>& type) { type.Field("styles", &TextStyles::styles); }

const TextStyles* TextStyles::Main() { return Resources::Load<TextStyles>("Fonts/Styles"); }

TextStyle TextStyles::At(int index) const {
  // Returned by value, because the fallback is a temporary.
  return index >= 0 && index < std::ssize(styles) ? styles[index] : TextStyle{};
}
