#pragma once

#include <map>

#include "engine/render/sprite.h"

// What all copies of a Sprite share.
struct SpriteData {
  std::string name;
  bool lookedUp = false;
  std::shared_ptr<Texture> texture;
  Rect uv = kWholeTexture;
  Vec2 size{0};
  Vec2 pivot{0.5f};
  Borders slices;
};

// The cooked art: which page each sprite is on, and where. The index is read when the first sprite is looked
// up, so resources can name sprites before any art has been cooked.
class Atlas {
 public:
  // The same one for the same name, not yet looked up.
  std::shared_ptr<SpriteData> Named(std::string_view name);
  void LookUp(SpriteData& sprite);

 private:
  void ReadIndex();

  bool indexRead = false;
  // The rest of each line of the index, by the name that it starts with.
  std::map<std::string, std::string> index;
  std::map<std::string, std::shared_ptr<SpriteData>, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<Texture>> pages;
};
