#include "engine/render/wipe.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace {

constexpr int kCoverHeight = 480;
constexpr int kTurnCount = 1024;
constexpr float kPatternShare = 0.1f;
// Any harder, and the edge would show the cover's pixels.
constexpr float kLeastBorder = 0.012f;

// Smoothly, and repeating beyond the picture's edges.
float GreyAt(const Picture& picture, Vec2 uv) {
  if (picture.IsEmpty()) return 0;
  const int width = picture.Width(), height = picture.Height();
  const float x = (uv.x - std::floor(uv.x) + 1) * width - 0.5f,
              y = (uv.y - std::floor(uv.y) + 1) * height - 0.5f;
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const auto across = [&](int row) {
    const Pixel* line = &picture.At(0, row % height);
    return LerpUnclamped<float>(line[left % width].r, line[(left + 1) % width].r, x - left);
  };
  return LerpUnclamped(across(top), across(top + 1), y - top);
}

}  // namespace

void Wipe::Draw(Painter& painter) {
  const float threshold = material ? material->GetFloat("_Threshold") : 0;
  if (threshold <= 0) return;
  const Color color = material->GetFloat("_UseColor") != 0 ? material->GetColor("_Color") : Color{0, 0, 0};
  const Vec2 size = painter.SurfaceSize();
  const Rect view{Vec2(0), size};
  const Recipe wanted{material->GetTexture("_TranTex"), material->GetTexture("_PatternTex"),
                      material->GetTextureScale("_TranTex"), material->GetTextureScale("_PatternTex"),
                      glm::ivec2(std::ceil(kCoverHeight * size.x / size.y), kCoverHeight)};
  if (threshold >= 1 || (!wanted.map && !wanted.pattern))
    return painter.Fill(view, color.WithAlpha(threshold));

  if (std::exchange(recipe, wanted) != wanted) MakeTurns();
  MakeCover(threshold);
  painter.Quad(texture.get(), view, kWholeTexture, color.WithAlpha(1));
}

void Wipe::MakeTurns() {
  const Picture map = recipe.map.ReadPixels(), pattern = recipe.pattern.ReadPixels();
  std::vector<float> greys;
  for (int y = 0; y < recipe.size.y; ++y) {
    for (int x = 0; x < recipe.size.x; ++x) {
      const Vec2 fromCentre = (Vec2(x, y) + 0.5f) / Vec2(recipe.size) - 0.5f;
      greys.push_back(GreyAt(map, fromCentre * recipe.mapScale + 0.5f) +
                      GreyAt(pattern, fromCentre * recipe.patternScale + 0.5f) * kPatternShare);
    }
  }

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
