/*
 * Cooks the SVG files into atlas pages and an index, doing again only what the cache cannot
 * supply. Files are grouped by top folder, and a group whose index is cached and whose pages are
 * still in the output is kept whole. The files of the other groups are drawn in parallel, or read
 * from the cache, and those groups are then packed and written in parallel. Each task changes its
 * own ArtFile or Group, and the index is joined together once all are done.
 */
#include "atlas/atlas.h"

#include <fmt/format.h>

#include <sstream>

#include "atlas/drawing.h"
#include "atlas/packing.h"
#include "atlas/raster_cache.h"
#include "cook/output_folder.h"
#include "cook/parallel.h"
#include "cook/sources.h"
#include "platform/files.h"
#include "platform/md5.h"

namespace {

// Change this when the same art should come out differently.
constexpr std::string_view kCacheVersion = "1";
// And this when the same pages should be written differently.
constexpr std::string_view kPageForm = "checked";
constexpr std::string_view kFolder = "art/";
constexpr std::string_view kExtension = ".svg";

// ReadGroups fills all but `sprites`, which stays empty until Draw has run and remains so when the
// drawing fails.
struct ArtFile {
  std::string file;
  std::string svg;
  std::string cacheName;
  std::vector<RasterSprite> sprites;
};

// The art of one top folder, which shares pages.
struct Group {
  std::string name;
  std::vector<ArtFile> files;
  // Its lines of the index.
  std::string index;

  // Built from the raster names of all files in order, so editing, adding, removing or renaming
  // one gives the group another name and its old layout is no longer found.
  std::string CacheName() const {
    std::string all;
    for (const ArtFile& art : files) all += art.cacheName;
    return fmt::format("layouts/{}/{}-{}-{}", name, kLargestPage, kPageForm, Md5::Hex(all));
  }
};

std::string PageFile(const std::string& page) { return "atlas/" + page + ".pixels"; }
std::string HalfPageFile(const std::string& page) { return "atlas/" + page + ".half.pixels"; }

class AtlasCook {
 public:
  AtlasCook(Sources& sources, OutputFolder& output, OutputFolder& cache)
      : sources(sources), output(output), cache(cache) {}

  void Run() {
    std::map<std::string, Group> groups = ReadGroups();
    std::vector<Group*> changed;
    std::vector<ArtFile*> needed;
    for (auto& [name, group] : groups) {
      if (KeepPages(group)) continue;
      changed.push_back(&group);
      for (ArtFile& art : group.files) needed.push_back(&art);
    }
    InParallel(needed.size(), [&](size_t i) { Draw(*needed[i]); });
    // A file that failed has no sprites, and its group would be packed without them, so nothing is
    // written once there is a problem.
    if (sources.problems.Any()) return;
    InParallel(changed.size(), [&](size_t i) { WritePages(*changed[i]); });

    std::string index;
    // The map goes by name, so the index does not depend on which task finished first.
    for (const auto& [name, group] : groups) index += group.index;
    output.Write("atlas/index.txt", index);
  }

 private:
  std::map<std::string, Group> ReadGroups() {
    std::map<std::string, Group> groups;
    for (const std::string& file : sources.FilesIn(kFolder, kExtension)) {
      ArtFile art{file, sources.Read(file)};
      // The path is hashed as well because the cached sprites carry names made from it: the same
      // SVG under two paths needs two entries.
      art.cacheName = "rasters/" + Md5::Hex(fmt::format("{} {} {}", kCacheVersion, file, art.svg));
      // Kept here rather than in Draw, which does not run for a group whose pages are kept.
      cache.Keep(art.cacheName);
      // "art/fx/spark.svg" falls in the group "fx", and "art/logo.svg", directly in the folder, in
      // a group "logo".
      const std::string name =
          file.substr(kFolder.size(), file.find_first_of("/.", kFolder.size()) - kFolder.size());
      groups[name].name = name;
      groups[name].files.push_back(std::move(art));
    }
    return groups;
  }

  // True when the pages from an earlier run are still right.
  bool KeepPages(Group& group) {
    const std::optional<std::string> index = Files::Read(cache.Path() / group.CacheName());
    if (!index) return false;
    std::istringstream lines(*index);
    for (std::string sprite, page, rest; lines >> sprite >> page && std::getline(lines, rest);)
      if (!output.Keep(PageFile(page)) || !output.Keep(HalfPageFile(page))) return false;
    // Set only once all pages are found, as WritePages appends to the index and must start from an
    // empty one.
    group.index = *index;
    return cache.Keep(group.CacheName());
  }

  void Draw(ArtFile& art) {
    // A missing entry and one cut short both come out empty, and both lead to a fresh drawing.
    art.sprites = UnpackSprites(Files::Read(cache.Path() / art.cacheName).value_or(""));
    if (!art.sprites.empty()) return;
    // Caught for each file, so that one run reports the errors of all the drawings.
    try {
      const std::string name =
          art.file.substr(kFolder.size(), art.file.size() - kFolder.size() - kExtension.size());
      art.sprites = Rasterise(name, art.svg);
      cache.Write(art.cacheName, PackSprites(art.sprites));
    } catch (const ArtError& error) {
      sources.problems.Add(sources.OriginOf(art.file, error.line), error.what());
    }
  }

  void WritePages(Group& group) {
    // `sprites`, `boxes` and the spots of the packing run in parallel: entry i of each is the same
    // sprite. The pointers hold because the group's files are not changed here.
    std::vector<const RasterSprite*> sprites;
    std::vector<PixelBox> boxes;
    for (const ArtFile& art : group.files) {
      for (const RasterSprite& sprite : art.sprites) {
        sprites.push_back(&sprite);
        boxes.push_back(
            {0, 0, sprite.picture.Width() + 2 * kSpriteBorder, sprite.picture.Height() + 2 * kSpriteBorder});
      }
    }
    const Packing packing = Packing::Of(boxes, kLargestPage);
    const auto pageName = [&](size_t page) { return fmt::format("{}-{}", group.name, page); };

    std::vector<Picture> pages;
    for (const PixelBox& size : packing.pages) pages.emplace_back(size.width, size.height);
    for (size_t i = 0; i < sprites.size(); ++i) {
      const auto& [name, picture, measures] = *sprites[i];
      const Packing::Spot& spot = packing.spots[i];
      // The spot is the corner of the bordered box, while the index names the picture inside. A 10
      // by 6 sprite takes a 14 by 10 box, and at spot 0, 0 its index line says 2, 2.
      const int x = spot.x + kSpriteBorder, y = spot.y + kSpriteBorder;
      PasteExtruded(pages[spot.page], picture, x, y, kSpriteBorder);
      group.index += fmt::format("{} {} {} {} {} {} {:g}\n", name, pageName(spot.page), x, y, picture.Width(),
                                 picture.Height(), fmt::join(measures, " "));
    }
    // An earlier layout must not be taken for these pages if this run fails before the cache is tidied.
    std::filesystem::remove_all(cache.Path() / std::filesystem::path(group.CacheName()).parent_path());
    InParallel(pages.size(), [&](size_t page) {
      output.Write(PageFile(pageName(page)), pages[page].EncodePacked());
      output.Write(HalfPageFile(pageName(page)), Halved(pages[page]).EncodePacked());
    });
    // Written after the pages, so that a layout in the cache stands for pages that were written in
    // full.
    cache.Write(group.CacheName(), group.index);
  }

  Sources& sources;
  OutputFolder& output;
  OutputFolder& cache;
};

}  // namespace

void CookAtlas(Sources& sources, OutputFolder& output, OutputFolder& cache) {
  AtlasCook(sources, output, cache).Run();
}
