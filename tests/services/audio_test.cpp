/*
 * Asks the audio service for music, effects and adaptive layers, lets time pass, and checks either
 * which sources are audible or how loud each tune is in the recorded mix. The fixture spawns the
 * hub, the audio prefab, a listener and a clock, and runs frames before it takes the service from
 * the hub. Most expected positions are sums of the waits before them, so changing a wait changes
 * the numbers further down the same test.
 */
#include "engine/core/world.h"
#include "framework/time/n_time_manager.h"
#include "platform/preferences.h"
#include "services/audio/audio_manager.h"
#include "services/audio/tool_audio_manager.h"
#include "services/audio/zuki_audio_controller.h"
#include "services/hub/vesk.h"
#include "support/ears.h"
#include "support/engine_test.h"

namespace {

using namespace Quenlow::AudioManagement;
using Quenlow::TimeManager::NTimeManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const SoundClip kCabin("music/cabin"), kTown("music/town"), kWinter("music/winter");

class AudioTest : public EngineTest {
 public:
  AudioTest() {
    Spawn(R"(
Vesk: {popUpManager: ., audioManager: Audio}
PopupNavigationController: {}
children:
  SaveStarter: {SaveManagerInitializator: {}}
  Audio: {extends: Audio/Audio}
  Ear: {position: [0, 0, -27], SoundListener: {}}
  TimeManager: {NTimeManager: {}})");
    Frames();
    audio = Vesk::AudioManager();
  }

  std::vector<SoundSource*> Sources() const {
    auto sources = audio->GetNode().GetAllInChildren<SoundSource>();
    // A source at volume 0 counts as silent even while it still runs, so a tune that has faded out
    // completely drops out of the list.
    std::erase_if(sources, [](SoundSource* source) { return !source->IsPlaying() || source->Volume() == 0; });
    return sources;
  }
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const SoundSource* source : Sources()) names.push_back(source->Clip().Name());
    return names;
  }
  void LoadScene(int id) {
    // The second that follows the event is part of the arithmetic: tests add one second of tune
    // position for each scene they load.
    SceneMusicCues::Get().onSceneLoadEnd.Raise(id);
    Wait(1);
  }

  Handle<Quenlow::CentrilizedManager::ToolAudioManager> audio;
};

// Records the mix, and measures in it tunes that all started at 0 when it did.
struct Audience {
  void Listen(double seconds) {
    // The old length is added before it is overwritten, so each recording begins where the last
    // one ended. Samples are counted over two channels at 44100 a second: 88200 samples make 1
    // second.
    start += length;
    test.Wait(seconds);
    heard = ears.Take();
    length = static_cast<double>(heard.samples.size()) / (2 * 44100.0);
  }
  // Compares the recording with the same stretch of the tune itself. This holds only if the tune's
  // position equals the audience's clock, which is why later tunes are started at Now().
  float GainOf(const SoundClip& tune) const { return heard.GainOf(Recording::Of(tune, start, length)); }
  float Now() const { return start + length; }

  EngineTest& test;
  Ears ears{};
  Recording heard{};
  double start = 0, length = 0;
};

TEST_F(AudioTest, ACrossFadeIsHeardAndASecondChangeDuringItWins) {
  Audience audience{*this};
  audio->PlayMusic("BGM1");
  audience.Listen(1);
  audience.Listen(1);
  const float full = audience.GainOf(kCabin);
  ASSERT_GT(full, 0.7);

  audio->PlayMusic("BGM2", audience.Now());
  // This first stretch moves the window on, so the next one covers 0.15 to 0.35 seconds after the
  // change, where both tunes should be near half of their full gain.
  audience.Listen(0.15);
  audience.Listen(0.2);
  EXPECT_NEAR(audience.GainOf(kCabin) / full, 0.5, 0.25);
  EXPECT_NEAR(audience.GainOf(kTown) / full, 0.5, 0.25);

  // Arrives while the first fade is still under way. Afterwards the third tune must be at full
  // gain and the only audible one, so neither earlier tune may linger.
  EXPECT_NE(audio->PlayMusic("BGM_Winter", audience.Now()), 0u);
  audience.Listen(0.8);
  audience.Listen(1);
  EXPECT_NEAR(audience.GainOf(kWinter), full, 0.05);
  EXPECT_THAT(Playing(), ElementsAre("music/winter"));
}

TEST_F(AudioTest, ATuneThatIsFadingOutCanBeAskedBackButOneThatPlaysIsLeftAlone) {
  EXPECT_EQ(audio->PlayMusic("BGM1"), 2u);
  Wait(1);
  audio->PlayMusic("BGM2");
  Wait(0.2);
  const SoundId back = audio->PlayMusic("BGM1");
  Wait(1);
  // 1 second before the change, 0.2 while fading out and 1 after the return make 2.2. A tune
  // started afresh would stand at 1.
  EXPECT_NEAR(audio->GetCurrentTimeForMusic(back), 2.2, 0.1);

  // An id of 0 means that nothing was started. The tune already running, a start position of 500
  // and an unknown name all get it, and the cabin tune plays on; just one of the three leaves a
  // warning.
  EXPECT_EQ(audio->PlayMusic("BGM1"), 0u);
  EXPECT_EQ(audio->PlayMusic("BGM2", 500), 0u);
  EXPECT_EQ(audio->PlayMusic("Polka"), 0u);
  Wait(1);
  EXPECT_THAT(Playing(), ElementsAre("music/cabin"));
  EXPECT_THAT(warnings, ElementsAre("Not playing a new track since it's the same as the one running"));

  audio->StopMusic();
  Wait(1.5);
  EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioTest, SceneMusicCarriesItsPositionOverAndYieldsToAMinigame) {
  auto& music = *World::Find<ZukiAudioController>();
  // Fixes the scene that counts as last loaded at 2, whatever events are raised. Restoring the
  // scene music therefore brings back the town tune, although scene 1 was announced during the
  // override.
  SceneMusicCues::Get().lastLoadedSceneId = [] { return 2; };
  LoadScene(1);
  LoadScene(2);
  ASSERT_THAT(Playing(), ElementsAre("music/town"));
  EXPECT_NEAR(Sources()[0]->Time(), 2, 0.1);

  music.OverrideSceneMusic("BGM_Winter", true);
  LoadScene(1);
  EXPECT_THAT(Playing(), ElementsAre("music/winter"));
  music.RestoreSceneMusic();
  Wait(1);
  EXPECT_THAT(Playing(), ElementsAre("music/town"));
  LoadScene(1);
  ASSERT_THAT(Playing(), ElementsAre("music/cabin"));
  // Five waits of one second have passed since the first scene, including the one under the winter
  // tune, and the position was handed on at every change.
  EXPECT_NEAR(Sources()[0]->Time(), 5, 0.1);
}

TEST_F(AudioTest, TheSeasonalTuneBelongsToOneSceneAndItsDates) {
  const ZukiAudioController* music = World::Find<ZukiAudioController>();
  // The clock takes a difference, not a moment, so the previous one is zeroed before the next is
  // measured. The controller is captured by reference, so the later calls ask the one spawned
  // further down.
  const auto inSeasonOn = [&](DateTime when) {
    NTimeManager::OverwriteCurrentTime({});
    NTimeManager::OverwriteCurrentTime(when - NTimeManager::CurrentTime());
    return music->ShouldPlayMusicxMasSpecialInSceneWithId(7);
  };
  EXPECT_FALSE(inSeasonOn({2026, 11, 30, 23, 59}));
  EXPECT_FALSE(inSeasonOn({2027, 1, 7}));
  EXPECT_TRUE(inSeasonOn({2026, 12, 1}));
  // Without years in the settings the season recurs: it opens with December 1 and lasts through
  // January 6, in 2041 as well.
  EXPECT_TRUE(inSeasonOn({2041, 1, 6, 23, 59}));

  LoadScene(1);
  EXPECT_THAT(Playing(), ElementsAre("music/cabin"));
  LoadScene(7);
  ASSERT_THAT(Playing(), ElementsAre("music/winter"));
  // Scene 1 had already played for a second, so a carried position would be 2. The seasonal tune
  // starts from its beginning instead.
  EXPECT_NEAR(Sources()[0]->Time(), 1, 0.1);

  // With years given, the season happens once: December 2026 is inside it and December 2027 is
  // not.
  music = Spawn(R"(ZukiAudioController:
    {startYear: 2026, startMonth: 12, startDay: 1, endYear: 2027, endMonth: 1, endDay: 7})")
              .Get<ZukiAudioController>();
  EXPECT_TRUE(inSeasonOn({2026, 12, 24}));
  EXPECT_FALSE(inSeasonOn({2027, 12, 24}));
}

TEST_F(AudioTest, AFullPoolGivesWayOnlyToWhatMattersMore) {
  auto& engine = *World::Find<AudioManager>();
  const auto play = [&](const char* clip, int priority, bool loop) {
    return engine.PlayOneShotSound("SFX", SoundClip(clip), Vec3(0), 1, 0, priority, loop);
  };
  audio->Init();
  for (int sound = 0; sound < 10; ++sound) EXPECT_NE(play("sfx/pop", 128, false), 0u);
  // Ten sounds fill the pool, and an eleventh of equal priority is refused with 0. The looped one
  // at 200 gets in, so a higher number wins here.
  EXPECT_EQ(play("sfx/pop", 128, false), 0u);
  const SoundId hoover = play("sfx/cow_hoover", 200, true);
  Wait(10);
  EXPECT_THAT(Playing(), ElementsAre("sfx/cow_hoover"));

  audio->StopLoopedSound(hoover, 0.5);
  Wait(0.6);
  EXPECT_THAT(Playing(), IsEmpty());
  // All ten fit again only if the stopped loop has given its source back.
  for (int sound = 0; sound < 10; ++sound) EXPECT_NE(play("sfx/pop", 128, false), 0u);
}

TEST_F(AudioTest, StoredLevelsSetTheMixerAndAtZeroOnlyNamedEffectsStart) {
  // Levels are stored before Init, which reads them. They map linearly to decibels, -55 * (1 -
  // level): 0 gives -55 and 0.5 gives -27.5.
  Preferences::SetFloat("SFX", 0);
  Preferences::SetFloat("MUSIC", 0.5);
  audio->Init();
  EXPECT_EQ(audio->GetVolumeForTrack(ACollectionGroup::SFX), -55);
  EXPECT_EQ(audio->GetVolumeForTrack(ACollectionGroup::MUSIC), -27.5);

  audio->PlaySoundFromCollection(ACollectionType::SFX, "ZH SFX ROULETTE");
  audio->PlaySoundFromCollection(ACollectionType::SFX, "no such clip");
  audio->PlaySoundFromCollection(ACollectionType::SFX, "");
  audio->PlaySoundFromCollection(ACollectionType::Miaus);
  EXPECT_EQ(audio->PlayLoopedSoundFromCollection(ACollectionType::SFX, "ZH SFX COW HOOVER"), 0u);
  EXPECT_THAT(Playing(), UnorderedElementsAre("ZH SFX ROULETTE", "TAP"));

  audio->SetVolumeLevelForTrack(ACollectionGroup::SFX, -15, 1);
  Wait(0.5);
  // Halfway through a one-second ramp from -55 to -15 the level is -35. The immediate change to -3
  // that follows must also end this ramp, or the level would drift on.
  EXPECT_NEAR(audio->GetVolumeForTrack(ACollectionGroup::SFX), -35, 1.5);
  audio->SetVolumeLevelForTrack(ACollectionGroup::SFX, -3, 0);
  Wait(1);
  EXPECT_EQ(audio->GetVolumeForTrack(ACollectionGroup::SFX), -3);
}

TEST_F(AudioTest, ADamagedLevelIsReadWithinItsRange) {
  // Levels are held between 0 and 1 before conversion: -3 counts as 0 and 4 as 1. NAN counts as
  // full level.
  const std::pair<float, float> cases[] = {{NAN, 0}, {-3, -55}, {4, 0}, {0.5f, -27.5f}};
  for (const auto& [stored, decibels] : cases) {
    Preferences::SetFloat("SFX", stored);
    audio->Init();
    EXPECT_EQ(audio->GetVolumeForTrack(ACollectionGroup::SFX), decibels) << stored;
  }
  // No Init follows this write, so it is the play call that meets the NAN, and the source must
  // still get volume 1.
  Preferences::SetFloat("SFX", NAN);
  audio->PlaySoundFromCollection(ACollectionType::Miaus);
  ASSERT_THAT(Sources(), testing::SizeIs(1));
  EXPECT_EQ(Sources()[0]->Volume(), 1);
}

TEST_F(AudioTest, ReplacedAndStoppedLayersFreeTheirSources) {
  SoundId layer = 0;
  for (int change = 0; change < 6; ++change) {
    const float reached = audio->GetCurrentTimeForAdaptiveAudio(layer);
    // Passing the old layer's id replaces it, and passing its position lets the next tune continue
    // from there. Six changes of 2 seconds each reach 12, and the last, odd one leaves the town
    // tune.
    layer = audio->PlayAdaptiveSound(change % 2 ? "BGM2" : "BGM1", reached, true, layer);
    Wait(2);
  }
  EXPECT_THAT(Playing(), ElementsAre("music/town"));
  EXPECT_NEAR(audio->GetCurrentTimeForAdaptiveAudio(layer), 12, 0.1);

  audio->StopAdaptiveSound(layer, 0);
  Frames(2);
  // Passing 0 replaces nothing, so layers pile up until four are held and a fifth gets 0. The six
  // changes above could not have succeeded without freeing sources.
  for (int added = 0; added < 4; ++added) EXPECT_NE(audio->PlayAdaptiveSound("BGM1", 0, true, 0), 0u);
  EXPECT_EQ(audio->PlayAdaptiveSound("BGM1", 0, true, 0), 0u);
}

}  // namespace
