/*
 * Plays a short clip through a FilmPlayer on a spawned node and checks its texture, its sound and
 * its events. The fixture counts the prepared and ended events over a whole test, so later
 * expectations build on earlier ones. One spot of the picture, sand at the start and water a
 * second later, tells how far the film has come.
 */
#include "engine/core/frame_time.h"
#include "engine/render/texture.h"
#include "engine/video/film_player.h"
#include "platform/files.h"
#include "support/ears.h"
#include "support/engine_test.h"

namespace {

class FilmTest : public EngineTest {
 public:
  FilmTest() {
    player.onPrepared.Add([this] { ++prepared; });
    player.onEnd.Add([this] { ++ended; });
  }

  // A spot of beach that the wave covers a second into the film.
  void ExpectBeach(Pixel expected) {
    const Pixel seen = player.GetTexture()->Read().At(60, 420);
    EXPECT_NEAR(seen.r, expected.r, 8);
    EXPECT_NEAR(seen.g, expected.g, 8);
    EXPECT_NEAR(seen.b, expected.b, 8);
  }

  FilmPlayer& player = *Spawn("FilmPlayer: {clip: tide}").Get<FilmPlayer>();
  int prepared = 0;
  int ended = 0;
};

constexpr Pixel kSand{248, 224, 173};
constexpr Pixel kWater{127, 220, 207};

TEST_F(FilmTest, WaitsOnItsFirstPictureThenPlaysInRealTimeAndEndsOnce) {
  // With game time stopped, the film must still prepare, play and end.
  FrameTime::SetScale(0);
  player.Prepare();
  EXPECT_FALSE(player.IsPrepared());
  Wait(1);
  ASSERT_EQ(prepared, 1);
  EXPECT_EQ(player.GetTexture()->Size(), (PixelSize{360, 640}));
  ExpectBeach(kSand);

  player.Play();
  Wait(1);
  ExpectBeach(kWater);
  // The film has now played for 2.9 seconds, and the next wait takes it to 3.1, so its end must
  // fall between the two. The last wait shows that the end is not reported again.
  Wait(1.9);
  EXPECT_EQ(ended, 0);
  Wait(0.2);
  EXPECT_EQ(ended, 1);
  Wait(1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(FilmTest, IsHeardUntilStoppedAndCanStartOver) {
  Ears ears;
  player.onPrepared.Add(&player, &FilmPlayer::Play);
  player.Prepare();
  Wait(1);
  EXPECT_GT(ears.Take().Level(), 0.02);

  player.Stop();
  // Longer than the rest of the film, so a film that ran on silently after Stop would have raised
  // the end event.
  Wait(3);
  EXPECT_LT(ears.Take().Level(), 0.0001);
  EXPECT_EQ(ended, 0);

  player.Play();
  Frames(2);
  EXPECT_TRUE(player.IsPlaying());
  ExpectBeach(kSand);
}

TEST_F(FilmTest, OnlyTheLastPreparationCountsAndABadFilmNeverCompletesOne) {
  // Read before the resource folder is switched to the temporary one, which does not hold the clip
  // yet.
  const std::string whole = Files::Read(player.clip.File()).value();
  const TemporaryFolder folder;
  Files::SetResourceFolder(folder.Path());
  std::filesystem::create_directory(folder.Path() / "film");
  Files::Write(FilmClip("tide").File(), whole);
  Files::Write(FilmClip("headless").File(), whole.substr(0, 1000));
  Files::Write(FilmClip("cut").File(), whole.substr(0, whole.size() / 2));
  std::string scrambled = whole;
  // Overwrites every seventh byte in a stretch of 3000, which leaves the start and the length of
  // the file as they were.
  for (size_t i = whole.size() / 3; i < whole.size() / 3 + 3000; i += 7) scrambled[i] = static_cast<char>(i);
  Files::Write(FilmClip("scrambled").File(), scrambled);
  const auto prepare = [&](const std::string& name) {
    player.clip = FilmClip(name);
    player.Prepare();
  };

  ExpectError("\"missing\"");
  ExpectError("\"headless\"");
  // Each round starts a good preparation and replaces it at once, so a count above zero would mean
  // that the replaced one still completed.
  for (const char* name : {"", "missing", "headless"}) {
    prepare("tide");
    prepare(name);
    Frames(2);
    EXPECT_EQ(prepared, 0) << name;
  }

  prepare("cut");
  player.Play();
  Wait(2.5);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(ended, 1);

  // Damage inside costs pictures, not the film.
  prepare("scrambled");
  player.Play();
  Wait(1);
  EXPECT_TRUE(player.IsPlaying());
  Wait(2.5);
  // The cut film accounts for the first of each count.
  EXPECT_EQ(prepared, 2);
  EXPECT_EQ(ended, 2);
}

}  // namespace
