/*
 * Chooses which of a font's files draws each character. The listed files are opened in order when
 * a face is first needed, and the lookups walk that list, so earlier files win.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include "engine/data/describe.h"
#include "engine/text/font_face.h"

REGISTER_TYPE(Font);

void Font::Describe(Type<Font>& type) {
  type.Field("files", &Font::files);
  type.Check([](Font& font, Checker& check) {
    if (font.files.empty()) check.Problem("a font needs at least one file");
  });
}

Font& Font::Main() {
  Font* font = Resources::Load<Font>("Fonts/Main");
  if (!font) throw std::runtime_error("The font Fonts/Main is missing");
  return *font;
}

bool Font::HasCharacter(char32_t character) const { return FaceFor(character).Has(character); }

const std::vector<FontFace*>& Font::Faces() const {
  if (!faces.empty()) return faces;
  for (const std::string& file : files)
    if (FontFace* face = FontFace::Open(file)) faces.push_back(face);
  if (faces.empty()) throw std::runtime_error("The font " + ResourcePath() + " has no usable file");
  return faces;
}

FontFace& Font::FaceFor(char32_t character) const {
  for (FontFace* face : Faces())
    if (face->Has(character)) return *face;
  // Faces() throws rather than return an empty list, so there is a front to take. HasCharacter
  // asks it again and gets false.
  return *faces.front();
}
