#pragma once

#include "engine/data/resources.h"

class FontFace;

// A typeface and its fallbacks: each character comes from the first file that has it.
class Font : public Record {
 public:
  static void Describe(Type<Font>& type);
  // What text uses when it names no font.
  static Font& Main();

  bool HasCharacter(char32_t character) const;
  // Those of the files that could be opened. Throws when none could.
  const std::vector<FontFace*>& Faces() const;
  // The first face when none has the character.
  FontFace& FaceFor(char32_t character) const;

 private:
  std::vector<std::string> files;
  mutable std::vector<FontFace*> faces;
};
