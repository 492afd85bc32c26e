#pragma once

#include <span>
#include <string>
#include <vector>

struct FT_FaceRec_;
class FontFace;

// Lengths are shares of the text's size.
struct ShapedGlyph {
  FontFace* face;
  unsigned glyph;
  // The first character that it stands for.
  int character;
  float advance, offsetX, offsetY;
};

// How a glyph is to be rasterised. Lengths are pixels.
struct GlyphLook {
  int size = 0;
  bool bold = false;
  float outline = 0;
  int blur = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the compiler's, in the comparison it writes.
  auto operator<=>(const GlyphLook&) const = default;
};

// Coverage in rows from the top; `left` and `top` lead from the pen to its corner, with y up.
struct GlyphBitmap {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<uint8_t> coverage;
};

// One font file, open for the rest of the run. This is all that touches the font libraries.
class FontFace {
 public:
  // Starts loading the font libraries on another thread, which the first text otherwise waits for.
  static void LoadLibrarySoon();
  // By its name in the resources' fonts folder. Null, with an error logged, when it cannot be read.
  static FontFace* Open(const std::string& file);
  // One line's glyphs from left to right. `faces` has an entry for each character.
  static std::vector<ShapedGlyph> Shape(std::u32string_view line, std::span<FontFace* const> faces,
                                        bool rightToLeft);

  explicit FontFace(FT_FaceRec_* face) : face(face) {}

  bool Has(char32_t character) const;
  // Above and below the baseline, as shares of the size.
  float Ascent() const;
  float Descent() const;
  GlyphBitmap Rasterise(unsigned glyph, const GlyphLook& look);

 private:
  void SetPixelSize(int size);

  FT_FaceRec_* face;
  int pixelSize = 0;
};
