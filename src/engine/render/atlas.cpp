/*
 * Hands out one shared record per sprite name, and fills it in on lookup from a text index that
 * gives the page and the place on it. The index comes from a background read if one was started,
 * or else is read on the spot. Pages are created when first asked for and then kept, and the reach
 * list only serves to prefetch them.
 */
#include "engine/render/atlas.h"

#include <sstream>
#include <utility>

#include "engine/core/work_notes.h"
#include "engine/render/texture.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

std::filesystem::path AtlasFile(const std::string& name) { return Files::ResourceFolder() / "atlas" / name; }

}  // namespace

std::shared_ptr<SpriteData> Atlas::Named(std::string_view name) {
  if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
  auto sprite = std::make_shared<SpriteData>();
  sprite->name = name;
  return sprites[sprite->name] = sprite;
}

void Atlas::LookUp(SpriteData& sprite) {
  // Set even if the index turns out empty, so a missing file is not read again for each sprite.
  if (!std::exchange(indexRead, true)) TakeIndex();
  // Set before the search, so a name that isn't found counts as looked up too and keeps its
  // default values.
  sprite.lookedUp = true;
  const auto entry = index.find(sprite.name);
  if (entry == index.end()) return Log::Error("There is no sprite called \"{}\"", sprite.name);

  std::istringstream line(entry->second);
  std::string pageName;
  Vec2 corner{0}, extent{0};
  line >> pageName >> corner.x >> corner.y >> extent.x >> extent.y;
  line >> sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y;
  line >> sprite.slices.left >> sprite.slices.top >> sprite.slices.right >> sprite.slices.bottom;

  const std::shared_ptr<Texture>& page = Page(pageName);
  // A line that is too short or has a bad number leaves the stream failed. A page without a size
  // would mean dividing by zero below.
  if (!line || page->Width() == 0 || page->Height() == 0)
    return Log::Error("The cooked art for \"{}\" is damaged", sprite.name);
  const Vec2 pageSize(page->Width(), page->Height());
  sprite.texture = page;
  // From pixels to fractions of the page: a 16 by 16 sprite at (64, 32) on a page of 256 by 128
  // runs from (0.25, 0.25) to (0.3125, 0.375).
  sprite.uv = {corner / pageSize, (corner + extent) / pageSize};
}

void Atlas::Prefetch(std::string_view resource) {
  if (!std::exchange(reachRead, true)) {
    std::istringstream lines(Files::Read(AtlasFile("reach.txt")).value_or(""));
    for (std::string name, rest; lines >> name && std::getline(lines, rest);) reach[name] = rest;
  }
  const auto entry = reach.find(resource);
  if (entry == reach.end()) return;
  std::istringstream line(entry->second);
  for (std::string pageName; line >> pageName;) Page(pageName)->Prefetch();
}

// The reference stays good while other pages are added, because a map does not move its entries.
std::shared_ptr<Texture>& Atlas::Page(const std::string& name) {
  std::shared_ptr<Texture>& page = pages[name];
  if (!page) page = Texture::FromFile(AtlasFile(name + ".pixels"), AtlasFile(name + ".half.pixels"));
  return page;
}

void Atlas::TakeIndex() {
  if (!indexSoon.valid()) {
    WorkNotes::Note("read", "the atlas index");
    index = ReadIndex(AtlasFile("index.txt"));
    return;
  }
  // Waiting for zero seconds only asks whether the read is done; `get` does the real waiting. It
  // also leaves the future invalid, and from then on `indexRead` is what stops a second read.
  if (indexSoon.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    WorkNotes::Note("wait for", "the atlas index");
  index = indexSoon.get();
}

// `ReadIndex` is static and works on a map of its own, so the thread shares no member with the
// atlas and needs no lock.
void Atlas::ReadIndexSoon() {
  if (!indexRead && !indexSoon.valid())
    indexSoon = std::async(std::launch::async, ReadIndex, AtlasFile("index.txt"));
}

Atlas::Index Atlas::ReadIndex(const std::filesystem::path& file) {
  Index index;
  std::istringstream lines(Files::Read(file).value_or(""));
  // If a name comes twice, the later line wins.
  for (std::string name, rest; lines >> name && std::getline(lines, rest);) index[name] = rest;
  return index;
}
