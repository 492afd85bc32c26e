#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <raqm.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/work_notes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/shared_library.h"

namespace {

// Text is shaped once, unhinted, at this size, so its layout is the same at every scale.
constexpr int kShapingSize = 256;
constexpr int kSubpixels = 64;
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr float kBoldWeight = 0.035f;

// Loaded when text is first needed: linked, the shaping library and the many it brings in made every start
// wait. The rasteriser's calls are found through the shaper, which is built on it.
struct TextCalls {
  SharedLibrary library{"libraqm.so.0"};
  ZUKI_LIBRARY_CALL(create, raqm_create);
  ZUKI_LIBRARY_CALL(destroy, raqm_destroy);
  ZUKI_LIBRARY_CALL(setText, raqm_set_text);
  ZUKI_LIBRARY_CALL(setDirection, raqm_set_par_direction);
  ZUKI_LIBRARY_CALL(setFaceRange, raqm_set_freetype_face_range);
  ZUKI_LIBRARY_CALL(setLoadFlags, raqm_set_freetype_load_flags);
  ZUKI_LIBRARY_CALL(layout, raqm_layout);
  ZUKI_LIBRARY_CALL(glyphs, raqm_get_glyphs);
  ZUKI_LIBRARY_CALL(initFreeType, FT_Init_FreeType);
  ZUKI_LIBRARY_CALL(doneFreeType, FT_Done_FreeType);
  ZUKI_LIBRARY_CALL(newFace, FT_New_Face);
  ZUKI_LIBRARY_CALL(charIndex, FT_Get_Char_Index);
  ZUKI_LIBRARY_CALL(loadGlyph, FT_Load_Glyph);
  ZUKI_LIBRARY_CALL(embolden, FT_Outline_EmboldenXY);
  ZUKI_LIBRARY_CALL(getGlyph, FT_Get_Glyph);
  ZUKI_LIBRARY_CALL(toBitmap, FT_Glyph_To_Bitmap);
  ZUKI_LIBRARY_CALL(doneGlyph, FT_Done_Glyph);
  ZUKI_LIBRARY_CALL(setPixelSizes, FT_Set_Pixel_Sizes);
  ZUKI_LIBRARY_CALL(newStroker, FT_Stroker_New);
  ZUKI_LIBRARY_CALL(setStroker, FT_Stroker_Set);
  ZUKI_LIBRARY_CALL(strokeBorder, FT_Glyph_StrokeBorder);
  ZUKI_LIBRARY_CALL(doneStroker, FT_Stroker_Done);
};

// Null, with the reason logged once, if text cannot be drawn here.
const TextCalls* Text() { return LoadCalls<TextCalls>("Text cannot be drawn"); }

struct FontLibrary {
  FontLibrary();
  // Closes its faces too.
  ~FontLibrary() {
    if (library) Text()->doneFreeType(library);
  }

  FT_Library library = nullptr;
  std::map<std::string, std::optional<FontFace>> faces;
};

// Only reached through a face, which opens only once the libraries have loaded.
const TextCalls& Calls() { return *Text(); }

void Widen(FT_Glyph& glyph, float pixels) {
  const TextCalls& ft = Calls();
  FT_Stroker stroker = nullptr;
  if (ft.newStroker(glyph->library, &stroker) != 0) return;
  ft.setStroker(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                FT_STROKER_LINEJOIN_ROUND, 0);
  ft.strokeBorder(&glyph, stroker, false, true);
  ft.doneStroker(stroker);
}

GlyphBitmap WithMargin(const FT_BitmapGlyphRec& source, int margin) {
  const int width = static_cast<int>(source.bitmap.width), height = static_cast<int>(source.bitmap.rows);
  if (width == 0 || height == 0) return {};
  GlyphBitmap bitmap{width + 2 * margin, height + 2 * margin, source.left - margin, source.top + margin};
  bitmap.coverage.resize(bitmap.width * bitmap.height);
  for (int y = 0; y < height; ++y)
    std::copy_n(source.bitmap.buffer + y * source.bitmap.pitch, width,
                &bitmap.coverage[(y + margin) * bitmap.width + margin]);
  return bitmap;
}

// Averages along the rows (stride 1) or the columns. The margin is empty, so running over a row's end is
// harmless.
void Smear(std::vector<uint8_t>& coverage, int stride, int radius) {
  const std::vector<uint8_t> sharp = coverage;
  const int count = static_cast<int>(sharp.size());
  for (int i = 0; i < count; ++i) {
    int sum = 0;
    for (int near = i - radius * stride; near <= i + radius * stride; near += stride)
      if (near >= 0 && near < count) sum += sharp[near];
    coverage[i] = static_cast<uint8_t>(sum / (2 * radius + 1));
  }
}

}  // namespace

constexpr std::string_view kLibraries = "the font libraries";

FontLibrary::FontLibrary() {
  if (IsLoadingSoon(kLibraries)) WorkNotes::Note("wait for", kLibraries);
  if (const TextCalls* calls = Text()) calls->initFreeType(&library);
}

void FontFace::LoadLibrarySoon() {
  LoadSoon(kLibraries, [] { Text(); });
}

FontFace* FontFace::Open(const std::string& file) {
  FontLibrary& fonts = RunState<FontLibrary>();
  auto [entry, isNew] = fonts.faces.try_emplace(file);
  if (isNew && fonts.library) {
    const std::filesystem::path path = Files::ResourceFolder() / "fonts" / file;
    if (FT_Face face = nullptr; Calls().newFace(fonts.library, path.c_str(), 0, &face) == 0)
      entry->second.emplace(face);
    else
      Log::Error("The font file {} cannot be read", path.string());
  }
  return entry->second ? &*entry->second : nullptr;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view line, std::span<FontFace* const> faces,
                                         bool rightToLeft) {
  if (line.empty()) return {};
  const TextCalls& raqm = Calls();
  const std::unique_ptr<raqm_t, decltype(raqm.destroy)> shaper(raqm.create(), raqm.destroy);
  // Joined Latin letters could not be revealed, coloured or edited one at a time. A non-joiner keeps them
  // apart, since raqm 0.7 leaks whenever a font feature is switched off.
  constexpr uint32_t kNonJoiner = 0x200c;
  std::vector<uint32_t> characters;
  std::vector<int> source;
  for (int i = 0; i < std::ssize(line); ++i) {
    characters.push_back(line[i]);
    if (line[i] == U'f') characters.push_back(kNonJoiner);
    source.resize(characters.size(), i);
  }
  raqm.setText(shaper.get(), characters.data(), characters.size());
  raqm.setDirection(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  for (size_t i = 0; i < characters.size(); ++i) {
    faces[source[i]]->SetPixelSize(kShapingSize);
    raqm.setFaceRange(shaper.get(), faces[source[i]]->face, i, 1);
  }
  raqm.setLoadFlags(shaper.get(), kLoadFlags);
  if (!raqm.layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm.glyphs(shaper.get(), &count);
  constexpr float kUnit = 1.f / (kShapingSize * kSubpixels);
  std::vector<ShapedGlyph> shaped;
  for (const raqm_glyph_t& glyph : std::span(glyphs, count))
    if (characters[glyph.cluster] != kNonJoiner)
      shaped.push_back({faces[source[glyph.cluster]], glyph.index, source[glyph.cluster],
                        glyph.x_advance * kUnit, glyph.x_offset * kUnit, glyph.y_offset * kUnit});
  return shaped;
}

bool FontFace::Has(char32_t character) const { return Calls().charIndex(face, character) != 0; }

float FontFace::Ascent() const { return static_cast<float>(face->ascender) / face->units_per_EM; }

float FontFace::Descent() const { return static_cast<float>(-face->descender) / face->units_per_EM; }

GlyphBitmap FontFace::Rasterise(unsigned index, const GlyphLook& look) {
  const TextCalls& ft = Calls();
  SetPixelSize(look.size);
  if (ft.loadGlyph(face, index, kLoadFlags) != 0) return {};
  if (look.bold) ft.embolden(&face->glyph->outline, std::lround(look.size * kSubpixels * kBoldWeight), 0);
  FT_Glyph glyph = nullptr;
  if (ft.getGlyph(face->glyph, &glyph) != 0) return {};
  if (look.outline > 0) Widen(glyph, look.outline);

  GlyphBitmap bitmap;
  // One clear pixel all round keeps neighbours in the atlas from bleeding in.
  if (ft.toBitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
    bitmap = WithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph), 1 + 2 * look.blur);
  ft.doneGlyph(glyph);
  if (look.blur > 0)
    for (int stride : {1, bitmap.width, 1, bitmap.width}) Smear(bitmap.coverage, stride, look.blur);
  return bitmap;
}

void FontFace::SetPixelSize(int size) {
  if (std::exchange(pixelSize, size) != size) Calls().setPixelSizes(face, 0, size);
}
