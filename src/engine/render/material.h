#pragma once

#include "engine/core/ordered_map.h"
#include "engine/data/resources.h"
#include "engine/render/sprite.h"

// The named settings of an effect. One that was never set reads as 0, white, empty or a scale of 1.
class Material : public Record {
 public:
  static void Describe(Type<Material>& type);

  bool Has(std::string_view name) const;

  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Sprite GetTexture(std::string_view name) const;
  // How many times the texture repeats across what it is laid over.
  Vec2 GetTextureScale(std::string_view name) const;

  void SetFloat(const std::string& name, float value);
  void SetColor(const std::string& name, Color value);
  void SetTexture(const std::string& name, Sprite value);
  void SetTextureScale(const std::string& name, Vec2 value);

 private:
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Color> colors;
  OrderedMap<std::string, Sprite> textures;
  OrderedMap<std::string, Vec2> textureScales;
};
