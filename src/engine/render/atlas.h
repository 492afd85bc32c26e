#pragma once

#include <filesystem>
#include <future>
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

// The cooked art: which page each sprite is on, and where, and which pages each resource reaches through its
// sprites and the templates it names. Each list is read when first needed, so resources can name sprites
// before any art has been cooked.
class Atlas {
 public:
  // The same one for the same name, not yet looked up.
  std::shared_ptr<SpriteData> Named(std::string_view name);
  void LookUp(SpriteData& sprite);
  void Prefetch(std::string_view resource);
  // Starts reading the index on another thread, for the first lookup to find ready.
  void ReadIndexSoon();

 private:
  using Index = std::map<std::string, std::string>;

  static Index ReadIndex(const std::filesystem::path& file);
  void TakeIndex();
  std::shared_ptr<Texture>& Page(const std::string& name);

  bool indexRead = false, reachRead = false;
  // The rest of each line of the index, by the name that it starts with.
  Index index;
  std::future<Index> indexSoon;
  std::map<std::string, std::shared_ptr<SpriteData>, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<Texture>> pages;
  // The rest of each line of the reach list, by resource.
  std::map<std::string, std::string, std::less<>> reach;
};
