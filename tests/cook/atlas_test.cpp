/*
 * Cooks SVG drawings into atlas pages inside a temporary folder and checks the result down to
 * single pixels. Put writes a drawing, Cook runs the cooking step and reads the index it wrote,
 * and PixelOf finds a sprite's pixel through that index on the full or the half-size page. The
 * last test leaves files aside and checks the packing of boxes alone.
 */
#include "atlas/atlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "atlas/packing.h"
#include "cook/cook.h"
#include "cook/output_folder.h"
#include "cook/sources.h"
#include "platform/files.h"

namespace {

using testing::ElementsAre;

std::string Svg(const std::string& attributes, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>";
}

std::string Square(const std::string& colour) {
  return Svg("viewBox='0 0 8 8'", "<rect width='8' height='8' fill='" + colour + "'/>");
}

class AtlasTest : public testing::Test {
 public:
  // One line of the index. The measures stay as text: width, height, pivot x and y, then the four
  // slice numbers.
  struct Entry {
    std::string page;
    PixelBox box;
    std::string measures;
  };

  void Put(const std::string& name, const std::string& svg) {
    const auto file = folder.Path() / "source/art" / (name + ".svg");
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(Files::Write(file, svg));
  }

  // Gives the problems.
  std::vector<std::string> Cook() {
    Sources sources(folder.Path() / "source");
    OutputFolder output(atlas.parent_path()), cache(folder.Path() / "cache");
    CookAtlas(sources, output, cache);
    // With problems there may be no index to read, so this returns before the index is touched and
    // before stale files are removed. The entries of an earlier cook then stay in place.
    if (sources.problems.Any()) return sources.problems.Lines();
    // Both folders drop what this cook did not produce, which is how the pages of deleted drawings
    // disappear.
    output.RemoveStale();
    cache.RemoveStale();

    index.clear();
    std::istringstream lines(*Files::Read(atlas / "index.txt"));
    for (std::string name; lines >> name;) {
      auto& [page, box, measures] = index[name];
      std::getline(lines >> page >> box.x >> box.y >> box.width >> box.height >> std::ws, measures);
    }
    return {};
  }

  // From the sprite's top left.
  Pixel PixelOf(const std::string& name, int x, int y, bool half = false) {
    const Entry& entry = index.at(name);
    // Half pages have half the coordinates. The division is exact because sprites are placed at
    // even positions; x and y count in pixels of the page that was asked for.
    const int divisor = half ? 2 : 1;
    const Picture page = Picture::Load(atlas / (entry.page + (half ? ".half.pixels" : ".pixels"))).value();
    return page.At(entry.box.x / divisor + x, entry.box.y / divisor + y);
  }

  TemporaryFolder folder;
  // Must be declared after the folder, whose path it is built from.
  std::filesystem::path atlas = folder.Path() / "cooked/atlas";
  std::map<std::string, Entry> index;
};

TEST_F(AtlasTest, ADrawingKeepsItsBoxWithCleanEdgesAtBothSizes) {
  // The pivot becomes a share of the box, with y counted from the bottom: (0 + 20) / 80 = 0.25
  // across, and -10 lies 10 of 40 above the lower edge, again 0.25. Density 0.5 turns the 80 units
  // of width into 40 pixels.
  Put("ui/bar", Svg("viewBox='-20 -40 80 40' data-pivot='0 -10' data-slice='1 2 3 4' data-density='0.5'",
                    "<rect x='-20' y='-40' width='42' height='40' fill='red'/>"));
  ASSERT_THAT(Cook(), ElementsAre());
  EXPECT_EQ(index["ui/bar"].measures, "80 40 0.25 0.25 1 2 3 4");
  EXPECT_EQ(index["ui/bar"].box.width, 40);
  // Outside the box the edge colour is repeated, two pixels on the full page and one on the half
  // page.
  EXPECT_EQ(PixelOf("ui/bar", -2, -2), (Pixel{255, 0, 0, 255}));
  // The red is 42 units wide, so 21 pixels. Pixel 22 is empty but keeps the red with zero alpha,
  // so that blending at the edge brings in no other colour.
  EXPECT_EQ(PixelOf("ui/bar", 22, 5), (Pixel{255, 0, 0, 0}));
  EXPECT_EQ(PixelOf("ui/bar", -1, -1, true), (Pixel{255, 0, 0, 255}));
  // 42 units are 10.5 pixels at half size, so pixel 10 is half covered and has alpha 128.
  EXPECT_EQ(PixelOf("ui/bar", 10, 5, true), (Pixel{255, 0, 0, 128}));
  EXPECT_EQ(PixelOf("ui/bar", 11, 5, true), (Pixel{255, 0, 0, 0}));
}

TEST_F(AtlasTest, EachPartOfASheetIsDrawnAloneAndCroppedToItsInk) {
  for (const std::string density : {"0.5", "1", "2"}) {
    SCOPED_TRACE(density);
    // The feather lands at 60 to 80 across and 80 to 88 down, so the wing is 20 by 8 and its pivot
    // (65 - 60) / 20 = 0.25, at the bottom edge. The body overlaps both other parts, and its red
    // would show if parts were not drawn alone. The eye is drawn although it is hidden in the
    // sheet.
    Put("cast/gull", Svg("viewBox='-100 -100 200 200' fill='blue' data-density='" + density + "'", R"(
      <defs><rect id='feather' width='20' height='8'/></defs>
      <g id='wing' data-sprite='' data-pivot='65 88'><g opacity='0.6'><use href='#feather' x='60' y='80'/></g></g>
      <g id='body' data-sprite=''><rect x='-90' y='-90' width='180' height='180' fill='red'/></g>
      <g id='eye' data-sprite='' display='none'><rect x='-80' y='-80' width='4' height='4'/></g>)"));
    ASSERT_THAT(Cook(), ElementsAre());
    EXPECT_EQ(index.size(), 3u);
    // Measures are in drawing units, so they are the same at each density.
    EXPECT_EQ(index["cast/gull/wing"].measures, "20 8 0.25 0 0 0 0 0");
    // The blue is inherited from the svg element, and the group's opacity gives 0.6 * 255 = 153.
    EXPECT_EQ(PixelOf("cast/gull/wing", 1, 1), (Pixel{0, 0, 255, 153}));
    EXPECT_EQ(PixelOf("cast/gull/eye", 1, 1), (Pixel{0, 0, 255, 255}));
  }
}

TEST_F(AtlasTest, AChangeRedrawsOnlyItsOwnFileAndPages) {
  // Pages are named after the first folder, so ui/a and ui/b share ui-0 while sea/c has sea-0 to
  // itself.
  for (const char* name : {"ui/a", "ui/b", "sea/c", "old/d"}) Put(name, Square("red"));
  Cook();
  const std::string sea = Fingerprint(atlas / "sea-0.pixels");
  std::map<std::filesystem::path, std::string> rasters;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "cache/rasters"))
    rasters[file] = Fingerprint(file);

  Put("ui/a", Square("blue"));
  std::filesystem::remove_all(folder.Path() / "source/art/old");
  Cook();
  EXPECT_EQ(PixelOf("ui/a", 0, 0), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(PixelOf("ui/b", 7, 7), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Fingerprint(atlas / "sea-0.pixels"), sea);
  // Keeps the rasters that changed or went away. That makes two, for the redrawn ui/a and the
  // deleted old/d; those of ui/b and sea/c must be untouched.
  std::erase_if(rasters, [](const auto& raster) { return Fingerprint(raster.first) != raster.second; });
  EXPECT_EQ(rasters.size(), 2u);

  // A page that was lost is made again although no drawing changed.
  std::filesystem::remove(atlas / "sea-0.half.pixels");
  Cook();
  EXPECT_THAT(FilesUnder(atlas), ElementsAre("index.txt", "sea-0.half.pixels", "sea-0.pixels",
                                             "ui-0.half.pixels", "ui-0.pixels"));
}

TEST_F(AtlasTest, FaultyArtIsNamedWithItsLine) {
  const std::string box = "viewBox='0 0 8 8'";
  const std::pair<std::string, const char*> slips[] = {
      {Svg("", ""), "x.svg:1: the drawing needs a viewBox"},
      {Svg(box, "<g>"), "x.svg:2: mismatched tag"},
      {Svg(box + " data-slice='1 2'", ""), "x.svg:1: data-slice takes 4 numbers"},
      {Svg(box, "<g data-sprite=''/>"), "x.svg:2: each sprite in a sheet needs an id of its own"},
      {Svg(box, "<g id='a' data-sprite=''/>"), "x.svg:2: \"a\" draws nothing"},
  };
  for (const auto& [svg, message] : slips) {
    // Overwrites the same drawing each time, so a single fault is present per cook.
    Put("ui/x", svg);
    EXPECT_THAT(Cook(), ElementsAre(testing::EndsWith(message)));
  }
}

TEST(PackingTest, BoxesStayApartOnEvenPlacesInsideTheirPages) {
  // The first box fills a whole page of the largest size, leaving no room for a border around it.
  std::vector<PixelBox> boxes = {{0, 0, 256, 256}};
  // Gives even sizes from 2 up to 120 by 100 in a scattered order: i = 1 makes 2 + 37 * 2 = 76
  // wide and 2 + 41 * 2 = 84 high.
  for (int i = 0; i < 60; ++i) boxes.push_back({0, 0, 2 + i * 37 % 60 * 2, 2 + i * 91 % 50 * 2});
  const Packing packing = Packing::Of(boxes, 256);
  std::vector<Picture> pages;
  for (const PixelBox& page : packing.pages) {
    EXPECT_LE(std::max(page.width, page.height), 256);
    pages.emplace_back(page.width, page.height);
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    const auto [page, x, y] = packing.spots[i];
    // The lowest bit of x | y is set when either one is odd.
    EXPECT_EQ((x | y) % 2, 0);
    // The place must still be blank. Each box is painted opaque once it has been checked, so an
    // overlap with an earlier one shows up here.
    ASSERT_EQ(pages.at(page).Cropped(x, y, boxes[i].width, boxes[i].height),
              Picture(boxes[i].width, boxes[i].height));
    PasteExtruded(pages[page], Picture(boxes[i].width, boxes[i].height, {.a = 255}), x, y, 0);
  }
}

}  // namespace
