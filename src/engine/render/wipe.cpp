#include "engine/render/wipe.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "platform/window.h"

namespace {

constexpr int kCoverHeight = 480;
constexpr int kTurnCount = 1024;
constexpr float kPatternShare = 0.1f;
// Any harder, and the edge would show the cover's pixels.
constexpr float kLeastBorder = 0.012f;

// Where the cover's columns, or rows, take a picture's grey across that one axis: the two pixels between
// which each samples, smoothly and repeating beyond the picture's edges, and how far it is from the first.
struct Axis {
  std::vector<int> first, second;
  std::vector<float> part;
};

Axis AxisOf(int count, int length, float scale) {
  Axis axis;
  if (length <= 0) return axis;
  for (int i = 0; i < count; ++i) {
    const float fromCentre = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
    const float uv = fromCentre * scale + 0.5f;
    const float at = (uv - std::floor(uv) + 1) * static_cast<float>(length) - 0.5f;
    const int before = static_cast<int>(at);
    axis.first.push_back(before % length);
    axis.second.push_back((before + 1) % length);
    axis.part.push_back(at - static_cast<float>(before));
  }
  return axis;
}

// The greys of a picture as the cover's pixels see it, in rows from the top; all zero for no picture.
std::vector<float> GreysOf(const Picture& picture, glm::ivec2 size, Vec2 scale) {
  std::vector<float> greys(static_cast<size_t>(size.x) * size.y, 0);
  if (picture.IsEmpty()) return greys;
  const Axis across = AxisOf(size.x, picture.Width(), scale.x);
  const Axis down = AxisOf(size.y, picture.Height(), scale.y);
  float* grey = greys.data();
  for (int y = 0; y < size.y; ++y) {
    const Pixel* upper = &picture.At(0, down.first[y]);
    const Pixel* lower = &picture.At(0, down.second[y]);
    for (int x = 0; x < size.x; ++x) {
      const auto along = [&](const Pixel* row) {
        return LerpUnclamped<float>(row[across.first[x]].r, row[across.second[x]].r, across.part[x]);
      };
      *grey++ = LerpUnclamped(along(upper), along(lower), down.part[y]);
    }
  }
  return greys;
}

}  // namespace

void Wipe::SetMaterial(Handle<Material> value) {
  material = value;
  preparing = static_cast<bool>(material);
  mapRead = patternRead = {};
  // Its pages decode on workers while the scene that set it loads, rather than on the main thread after.
  if (!material || Window::IsHeadless()) return;
  for (auto [reading, name] : {std::pair{&mapRead, "_TranTex"}, {&patternRead, "_PatternTex"}})
    if (const Sprite map = material->GetTexture(name)) *reading = {map, map.ReadPixelsSoon()};
}

Picture Wipe::Reading::Take(const Sprite& wanted) {
  const auto read = std::exchange(pixels, nullptr);
  return read && wanted == map ? read() : wanted.ReadPixels();
}

void Wipe::Draw(Painter& painter) {
  const float threshold = material ? material->GetFloat("_Threshold") : 0;
  if (threshold <= 0 && !preparing) return;
  const Vec2 size = painter.SurfaceSize();
  const Recipe wanted{material->GetTexture("_TranTex"), material->GetTexture("_PatternTex"),
                      material->GetTextureScale("_TranTex"), material->GetTextureScale("_PatternTex"),
                      glm::ivec2(std::ceil(kCoverHeight * size.x / size.y), kCoverHeight)};
  const bool hasMaps = wanted.map || wanted.pattern;
  if (threshold <= 0) {
    preparing = false;
    if (hasMaps && std::exchange(recipe, wanted) != wanted) MakeTurns();
    return;
  }
  const Color color = material->GetFloat("_UseColor") != 0 ? material->GetColor("_Color") : Color{0, 0, 0};
  const Rect view{Vec2(0), size};
  if (threshold >= 1 || !hasMaps) return painter.Fill(view, color.WithAlpha(threshold));

  if (std::exchange(recipe, wanted) != wanted) MakeTurns();
  MakeCover(threshold);
  painter.Quad(texture.get(), view, kWholeTexture, color.WithAlpha(1));
}

void Wipe::MakeTurns() {
  std::vector<float> greys = GreysOf(mapRead.Take(recipe.map), recipe.size, recipe.mapScale);
  const std::vector<float> pattern =
      GreysOf(patternRead.Take(recipe.pattern), recipe.size, recipe.patternScale);
  for (size_t i = 0; i < greys.size(); ++i) greys[i] += pattern[i] * kPatternShare;

  // Only part of a map may be in view; that part should take the whole of the wipe.
  const auto [darkest, lightest] = std::ranges::minmax(greys);
  turns.clear();
  for (float grey : greys)
    turns.push_back(static_cast<uint16_t>(InverseLerp(darkest, lightest, grey) * (kTurnCount - 1)));
  cover = Picture(recipe.size.x, recipe.size.y, {255, 255, 255, 0});
  texture = Texture::Blank(recipe.size.x, recipe.size.y);
}

void Wipe::MakeCover(float threshold) {
  const float border = std::max(material->GetFloat("_FadeBorder"), kLeastBorder);
  const float cutoff = material->GetFloat("_Cutoff");
  const bool negative = material->GetFloat("_Negative") != 0;
  std::array<uint8_t, kTurnCount> alphas;
  for (int turn = 0; turn < kTurnCount; ++turn) {
    const float grey = InverseLerp(cutoff, 1, turn / (kTurnCount - 1.f));
    const float start = negative ? 1 - grey : grey;
    alphas[turn] =
        static_cast<uint8_t>(255 * glm::smoothstep(start, start + border, threshold * (1 + border)));
  }

  Pixel* pixel = cover.Data();
  for (uint16_t turn : turns) (pixel++)->a = alphas[turn];
  texture->Update(0, 0, cover);
}
