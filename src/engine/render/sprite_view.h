#pragma once

#include "engine/data/enum_info.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// How a sprite fills a size other than its own. Sliced merely stretches one that has no borders.
enum class SpriteFill { Sliced, Stretched, Tiled };
DESCRIBE_ENUM(SpriteFill, Sliced, Stretched, Tiled);

// Shows a sprite in the world, with its pivot on the node.
class SpriteView : public Drawable {
 public:
  static void Describe(Type<SpriteView>& type);

  const Sprite& GetSprite() const { return sprite; }
  // Shown now, its page starts decoding at once, off the main thread, rather than when first drawn.
  void SetSprite(Sprite value);

  // What it covers, in the node's space and as an upright box in the world.
  Rect LocalBounds() const;
  Rect WorldBounds() const;

  void Draw(Painter& painter) override;

  Sprite sprite;
  // Mirrors about the pivot.
  bool flipX = false;
  bool flipY = false;
  // In world units. An axis left at 0 has the sprite's own size.
  Vec2 size{0};
  SpriteFill fill = SpriteFill::Sliced;
  // Adds light instead of covering.
  bool additive = false;

 private:
  Rect Area() const;
  Vec2 Mirror() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};
