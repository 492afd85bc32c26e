/*
 * Checks playback by stepping frames of a sixtieth of a second and comparing positions, levels and
 * recorded samples. The playback cases run twice, with and without a recording device, and expect
 * the same both times. The others hold back the opening of the speakers or listen through Ears,
 * whose Take hands over what was heard since the previous Take.
 */
#include <chrono>
#include <future>

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/sound_system.h"
#include "engine/core/frame_time.h"
#include "platform/run_state.h"
#include "support/ears.h"
#include "support/engine_test.h"

namespace {

const SoundClip kCabin("music/cabin");
const SoundClip kTown("music/town");
const SoundClip kGulp("sfx/gulp");

class SoundTest : public EngineTest {
 public:
  SoundSource& Source(const std::string& fields) {
    return *Spawn("SoundSource: " + fields).Get<SoundSource>();
  }
};

// Playback must behave the same whether or not a device is mixing it.
class PlaybackTest : public SoundTest, public testing::WithParamInterface<bool> {
 public:
  PlaybackTest() {
    // The device is set up in the constructor so that it exists before a test spawns its source.
    if (GetParam()) ears.emplace();
  }

  std::optional<Ears> ears;
};
INSTANTIATE_TEST_SUITE_P(, PlaybackTest, testing::Bool(),
                         [](const auto& mixed) { return mixed.param ? "Mixed" : "Silent"; });

TEST_P(PlaybackTest, PositionFollowsRealTimeThroughPitchPauseAndSeek) {
  SoundSource& source = Source("{clip: music/cabin}");
  FrameTime::SetScale(0);
  source.SetTime(10);
  source.Play();
  // 60 frames are one second, so the position goes from 10 to 11 even at time scale zero. At pitch
  // 2 the next half second adds a whole one.
  Frames(60);
  EXPECT_NEAR(source.Time(), 11, 0.001);

  source.pitch = 2;
  Frames(30);
  EXPECT_NEAR(source.Time(), 12, 0.001);

  source.Pause();
  source.SetTime(20);
  Frames(30);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 20);
  source.Play();
  Frames(30);
  EXPECT_NEAR(source.Time(), 21, 0.001);

  // Play resumes a paused source, but one that is already playing starts over.
  source.Play();
  EXPECT_EQ(source.Time(), 0);
}

TEST_P(PlaybackTest, EndsWithItsClipUnlessLooping) {
  SoundSource& source = Source("{clip: sfx/gulp, playOnEnable: true}");
  ASSERT_FLOAT_EQ(source.Clip().Length(), 0.4f);
  // A clip of 0.4 seconds lasts 24 frames: it still plays after 23 and has ended after 25.
  Frames(23);
  EXPECT_TRUE(source.IsPlaying());
  Frames(2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);

  source.Play();
  Frames(10);
  source.loop = true;
  // 10 + 50 frames are one second: two rounds of 0.4 and 0.2 into the third. With looping off, the
  // remaining 12 frames run out within the next 13.
  Frames(50);
  EXPECT_NEAR(source.Time(), 0.2, 0.001);
  source.loop = false;
  Frames(13);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(PlaybackTest, HoldsWhileTheApplicationIsPausedAndStopsWithItsNode) {
  SoundSource& source = Source("{clip: music/cabin, playOnEnable: true}");
  Frames(30);
  Notice(InputEvent::Kind::Pause);
  Frames(60);
  Notice(InputEvent::Kind::Resume);
  EXPECT_NEAR(source.Time(), 0.5, 0.02);

  source.GetNode().SetActive(false);
  source.Play();
  source.PlayOneShot(kGulp);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(PlaybackTest, AnUnreadableClipIsReportedAndEnds) {
  ExpectError("sfx/kazoo");
  // Looping is on to show that a clip that cannot be read ends instead of being tried again and
  // again.
  SoundSource& source = Source("{clip: {KAZOO: sfx/kazoo}, loop: true, playOnEnable: true}");
  Frames();
  EXPECT_EQ(source.Clip().Name(), "KAZOO");
  EXPECT_FALSE(source.IsPlaying());
}

// The speakers open on a thread of their own: nothing asked for meanwhile may be lost or cut short.
TEST_F(SoundTest, SoundsWaitAtTheirStartWhileTheSpeakersOpen) {
  std::promise<void> open;
  // A shared future can be copied into the opener, which then blocks until the promise is set. The
  // opener returns no device, so the source afterwards plays on in silence.
  std::shared_future<void> opened = open.get_future().share();
  RunState<SoundSystem>().UseSpeakers([opened] {
    opened.wait();
    return std::unique_ptr<SoundDevice>();
  });
  SoundSource& source = Source("{clip: sfx/gulp, playOnEnable: true}");
  Frames(60);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);

  open.set_value();
  // The opener runs in real time, so how many frames pass before it is done is not known. The
  // limit keeps a failure from hanging the test.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (source.Time() == 0 && std::chrono::steady_clock::now() < giveUp) Frames();
  EXPECT_NEAR(source.Time(), 1 / 60.0, 0.001);
  Frames(22);
  EXPECT_TRUE(source.IsPlaying());
  Frames(2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, MusicStreamsFromASeekAndAcrossItsLoopWithoutLosingASample) {
  Ears ears;
  SoundSource& source = Source("{clip: music/town, loop: true}");
  source.SetTime(45);
  source.Play();
  Frames(360);
  const Recording heard = ears.Take();
  // 45 + 6 seconds run past the end and land at 3, which makes the clip 48 seconds long.
  const Recording expected = Recording::Of(kTown, 45, 6);
  ASSERT_EQ(heard.samples.size(), expected.samples.size());
  float worst = 0;
  for (size_t i = 0; i < heard.samples.size(); ++i)
    worst = std::max(worst, std::abs(heard.samples[i] - expected.samples[i]));
  EXPECT_LT(worst, 0.001);
  EXPECT_NEAR(source.Time(), 3, 0.001);
}

TEST_F(SoundTest, VolumesAndGroupLevelsScaleEachSourceInTheMix) {
  // -6.02 decibels are a gain of 10^(-6.02 / 20), about 0.5. The town source names no group, so
  // just its own volume of 0.25 applies.
  Provide("Desk", "{record: Mixer, groups: {SFX: 0, MUSIC: -6.02}}");
  Ears ears;
  SoundSource& cabin = Source("{clip: music/cabin, playOnEnable: true, group: {mixer: Desk, name: MUSIC}}");
  SoundSource& town = Source("{clip: music/town, playOnEnable: true, volume: 0.25}");
  Frames(120);
  Recording heard = ears.Take();
  EXPECT_NEAR(heard.GainOf(Recording::Of(kCabin, 0, 2)), 0.5, 0.05);
  EXPECT_NEAR(heard.GainOf(Recording::Of(kTown, 0, 2)), 0.25, 0.05);

  Mixer& mixer = *cabin.group.mixer;
  EXPECT_FALSE(mixer.SetDecibels("VOICE", 0));
  EXPECT_FALSE(mixer.FindGroup("VOICE"));
  mixer.SetDecibels("MUSIC", Mixer::kSilence);
  town.SetVolume(7);
  EXPECT_EQ(town.Volume(), 1);
  Frames(120);
  // By now the music group is silent and the volume of 7 was clamped to 1, so town is heard alone
  // at full gain, from its third second on.
  EXPECT_NEAR(ears.Take().GainOf(Recording::Of(kTown, 2, 2)), 1, 0.02);

  town.GetNode().Destroy();
  Frames(30);
  EXPECT_LT(ears.Take().Level(), 0.0001);
}

TEST_F(SoundTest, OneShotsOverlapAndAreHeardFromTheirSide) {
  Ears ears;
  Spawn("SoundListener: {}").SetPosition({10, 0, 0});
  SoundSource& source = Source("{}");
  const auto hear = [&](int shots) {
    for (int shot = 0; shot < shots; ++shot) source.PlayOneShot(kGulp, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // Half a second outlasts the 0.4 of the clip, so each call starts from silence.
    Frames(30);
    EXPECT_FALSE(source.IsPlaying());
    return ears.Take();
  };
  const float single = hear(1).Level();
  EXPECT_GT(single, 0.01);
  EXPECT_NEAR(hear(2).Level() / single, 2, 0.05);

  source.spatialBlend = 1;
  // The listener stands 10 units to the right, so the shot comes from its left and at about a
  // tenth of the level.
  const Recording farLeft = hear(1);
  EXPECT_GT(farLeft.LeftLevel(), 3 * farLeft.RightLevel());
  EXPECT_NEAR(farLeft.Level() / single, 0.1, 0.03);
}

}  // namespace
