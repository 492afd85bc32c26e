/*
 * Cooks a small set of resources against a handwritten atlas index and reads back which atlas
 * pages each resource can reach. Sprite names lead to pages through the index, and names of other
 * resources are followed in turn, except where they name a record. The result is one line for each
 * resource that reaches a page.
 */
#include "cook/art_reach.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "cook/output_folder.h"
#include "cook/sources.h"
#include "platform/files.h"

namespace {

TEST(ArtReachTest, TemplatesAreFollowedToAnyDepthAndRecordsAreNot) {
  const TemporaryFolder folder;
  // Spot/Scenery and Birds/Gull name each other, so following them has to cope with a circle. The
  // gull's title is a plain field, yet the sprite it names counts too.
  for (const auto& [file, yaml] : std::initializer_list<std::pair<std::string, std::string>>{
           // A place names its scenery and every activity that could be drawn there.
           {"Spot", "record: Place\nsceneRootObjects: [Spot/Scenery]\nactivities: [Cast/Tiki]\n"},
           {"Spot/Scenery", "SpriteView: sea/wave\nchildren: {Perch: {Gull: Birds/Gull}}\n"},
           {"Birds/Gull", "SpriteView: birds/gull\nhome: Spot/Scenery\ntitle: sea/foam\n"},
           {"Cast/Tiki", "record: Visit\nlook: Cast/Tiki/Look\n"},
           {"Cast/Tiki/Look", "SpriteView: cast/tiki\n"},
           {"Empty", "SpriteView: nothing/known\n"},
       }) {
    const auto path = folder.Path() / "source" / (file + ".yaml");
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(Files::Write(path, yaml));
  }
  const auto cooked = folder.Path() / "cooked";
  std::filesystem::create_directories(cooked / "atlas");
  // The first word is the sprite and the second its page, which is what the reach lists.
  ASSERT_TRUE(Files::Write(cooked / "atlas/index.txt",
                           "sea/wave sea-0 0 0 8 8 8 8 0.5 0.5 0 0 0 0\n"
                           "sea/foam sea-1 0 0 8 8 8 8 0.5 0.5 0 0 0 0\n"
                           "birds/gull birds-0 0 0 8 8 8 8 0.5 0.5 0 0 0 0\n"
                           "cast/tiki cast-0 0 0 8 8 8 8 0.5 0.5 0 0 0 0\n"));
  Sources sources(folder.Path() / "source");
  ASSERT_THAT(sources.problems.Lines(), testing::IsEmpty());
  OutputFolder output(cooked);
  CookArtReach(sources, output);

  std::map<std::string, std::string> reach;
  std::istringstream lines(Files::Read(cooked / "atlas/reach.txt").value_or(""));
  // Takes the first word as the resource and the rest of the line as its pages.
  for (std::string name, pages; lines >> name && std::getline(lines >> std::ws, pages);) reach[name] = pages;
  // Spot gets sea-0 from its scenery, then birds-0 and sea-1 from the gull perched there. It lacks
  // cast-0 because Cast/Tiki is a record, which still has its own line through its look. Empty has
  // none, as its sprite is not in the index.
  EXPECT_THAT(reach, testing::UnorderedElementsAre(testing::Pair("Spot", "birds-0 sea-0 sea-1"),
                                                   testing::Pair("Spot/Scenery", "birds-0 sea-0 sea-1"),
                                                   testing::Pair("Birds/Gull", "birds-0 sea-0 sea-1"),
                                                   testing::Pair("Cast/Tiki", "cast-0"),
                                                   testing::Pair("Cast/Tiki/Look", "cast-0")));
}

}  // namespace
