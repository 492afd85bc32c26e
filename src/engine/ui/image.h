#pragma once

#include "engine/data/enum_info.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

// Where a filled image starts. A radial one sweeps clockwise from the top.
enum class ImageFill { None, FromLeft, FromRight, FromBottom, FromTop, Radial };
DESCRIBE_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Radial);

// A sprite stretched over the node's rectangle, in nine slices if its art has borders. Without a sprite it is
// plain colour.
class Image : public ColoredGraphic {
 public:
  static void Describe(Type<Image>& type);

  const Sprite& GetSprite() const { return sprite; }
  // Shown now, its page starts decoding at once, off the main thread, rather than when first drawn.
  void SetSprite(Sprite value);

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = std::isnan(value) ? 0 : Clamp01(value); }

  void Paint(Painter& painter, const Rect& area) override;

  ImageFill fill = ImageFill::None;
  // Shows the whole sprite as large as it fits, undistorted.
  bool keepAspect = false;
  // Repeats the sprite in place of stretching it.
  bool tiled = false;
  // Of the borders or tiles.
  float artScale = 1;

 private:
  void PaintWhole(Painter& painter, const Rect& area) const;
  void PaintSector(Painter& painter, const Rect& area) const;
  Rect FilledPart(Rect area) const;

  Sprite sprite;
  float fillAmount = 1;
};

// Starts decoding, off the main thread, the pages of every image under the node, shown or not: for a panel
// about to open whose art no resource's list reaches.
void PrefetchImagesUnder(const Node& node);

// A texture made at run time, such as a photo or a film. Without one it is plain colour.
class RawImage : public ColoredGraphic {
 public:
  void Paint(Painter& painter, const Rect& area) override;

  std::shared_ptr<Texture> texture;
  Rect uv = kWholeTexture;
};
