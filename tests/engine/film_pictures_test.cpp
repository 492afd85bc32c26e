/*
 * Checks that FilmPictures, whose worker makes pictures ahead of need, hands out the same pictures
 * as a plain decode. The fixture decodes the whole clip on the test's own thread before each test
 * and keeps one fingerprint per picture. The callback given to Show stores the fingerprint of what
 * it receives, so a test looks up the latest picture in that list. Picture numbers start at one,
 * so picture n sits at index n - 1.
 */
#include "engine/video/film_pictures.h"

#include <chrono>
#include <string_view>
#include <thread>

#include "engine/video/film_clip.h"
#include "engine/video/theora_reader.h"
#include "platform/picture.h"
#include "support/engine_test.h"

namespace {

// Hashes whole rows of Pitch() bytes, so any padding at the end of a row counts as part of the
// picture.
size_t Fingerprint(const Picture& picture) {
  const std::string_view bytes(reinterpret_cast<const char*>(picture.Data()),
                               static_cast<size_t>(picture.Pitch()) * picture.Height());
  return std::hash<std::string_view>{}(bytes);
}

class FilmPicturesTest : public EngineTest {
 public:
  // Each picture of the film as decoded one after another on this thread, which is how the film looks.
  FilmPicturesTest() {
    const auto reader = TheoraReader::Open(file);
    FilmPacket packet;
    Picture picture;
    while (reader->ReadFrame(packet)) {
      reader->Decode(packet);
      reader->CurrentPicture(picture);
      expected.push_back(Fingerprint(picture));
    }
  }

  int Last() const { return static_cast<int>(expected.size()); }

  const std::filesystem::path file = FilmClip("tide").File();
  std::vector<size_t> expected;
  size_t seen = 0;
  const std::function<void(const Picture&)> look = [this](const Picture& picture) {
    seen = Fingerprint(picture);
  };
};

TEST_F(FilmPicturesTest, WaitingGivesExactlyThePictureAskedForHoweverFarItIs) {
  ASSERT_GT(Last(), 60);
  const auto pictures = FilmPictures::Open(file);
  // Covers neighbours, short gaps, a long jump and the very end. The check for more than 60
  // pictures keeps the list ascending, with Last() - 1 beyond 41.
  for (const int number : {1, 2, 3, 4, 9, 10, 41, Last() - 1, Last()}) {
    ASSERT_TRUE(pictures->Has(number)) << number;
    ASSERT_TRUE(pictures->Show(number, true, look)) << number;
    EXPECT_EQ(seen, expected[number - 1]) << number;
  }
  EXPECT_FALSE(pictures->Has(Last() + 1));
  EXPECT_FALSE(pictures->Show(Last() + 1, true, look));
}

TEST_F(FilmPicturesTest, WithoutWaitingItShowsOnlyWhatIsReadyNeverGoesBackAndCatchesUp) {
  const auto pictures = FilmPictures::Open(file);
  ASSERT_TRUE(pictures->Show(1, false, look));
  const int due = 40;
  ASSERT_TRUE(pictures->Has(due));
  int shown = 1;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (shown < due && std::chrono::steady_clock::now() < giveUp) {
    if (!pictures->Show(due, false, look)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    // The search starts at picture shown + 1, so an older or repeated picture is not found and
    // fails the test. With shown at 1 and picture 5 seen, the match is at index 4 and shown
    // becomes 5.
    const auto later = std::find(expected.begin() + shown, expected.begin() + due, seen);
    ASSERT_NE(later, expected.begin() + due) << "after " << shown;
    shown = static_cast<int>(later - expected.begin()) + 1;
  }
  EXPECT_EQ(shown, due);
  // The due picture is already shown, so asking again brings nothing new.
  EXPECT_FALSE(pictures->Show(due, false, look));

  // Given time, the worker makes more than one ahead, and the latest of them is shown.
  ASSERT_NE(expected[due], expected[due + 1]);
  ASSERT_TRUE(pictures->Has(due + 10));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_TRUE(pictures->Show(due + 10, false, look));
  // Searches pictures 42 to 50, leaving out 41, which would mean that the worker had stopped after
  // one.
  EXPECT_NE(std::find(expected.begin() + due + 1, expected.begin() + due + 10, seen),
            expected.begin() + due + 10);
}

// The system lists a thread for as long as it runs, whether or not anybody has joined it.
int Threads() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

TEST_F(FilmPicturesTest, ClosesAtOnceWhateverItsWorkerIsDoingWhichThenEndsByItself) {
  const int before = Threads();
  for (const int due : {1, 2, 30}) {
    auto pictures = FilmPictures::Open(file);
    pictures->Has(due);
    pictures->Show(due, false, look);
    pictures.reset();
  }
  // Closing does not wait for the worker, so its thread may outlive the object for a while and the
  // count has to be polled.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Threads() > before && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_LE(Threads(), before);
}

}  // namespace
