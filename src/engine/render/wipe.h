#pragma once

#include <vector>

#include "engine/render/material.h"
#include "platform/picture.h"

class Painter;

// Covers the view little by little, in the order of a grey map, darkest first. The material's settings:
//
//   _Threshold   0 shows the scene, 1 covers all of it
//   _TranTex     the map, centred on the view; without any map the cover fades in evenly
//   _PatternTex  a tiling map that ruffles the edge
//   _Cutoff      greys below this all go first, together
//   _FadeBorder  how soft the edge is, as a share of the whole wipe
//   _Negative    1 covers the lightest first
//   _UseColor    1 covers with _Color in place of black
//
// The cover is a small texture made on the processor and stretched smooth, so it needs no shader.
class Wipe {
 public:
  void SetMaterial(Handle<Material> value);
  void Draw(Painter& painter);

 private:
  // What `turns` was made from.
  struct Recipe {
    Sprite map, pattern;
    Vec2 mapScale{0}, patternScale{0};
    glm::ivec2 size{0};

    bool operator==(const Recipe&) const = default;
  };

  // A map's pixels, asked for as the material is set and taken as the turns are made.
  struct Reading {
    Sprite map;
    std::function<Picture()> pixels;

    Picture Take(const Sprite& wanted);
  };

  void MakeTurns();
  void MakeCover(float threshold);

  Handle<Material> material;
  // Set with a new material, whose cover is worked out in that frame, which loads a scene, rather than in
  // the wipe's first.
  bool preparing = false;
  Recipe recipe;
  Reading mapRead, patternRead;
  // When each pixel of the cover goes.
  std::vector<uint16_t> turns;
  Picture cover;
  std::shared_ptr<Texture> texture;
};
