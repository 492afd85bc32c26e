/*
 * Starts the game scene by scene under chosen device settings and checks which scene, clip, sound
 * or stored choice comes of it. Most tests go through StartAfresh, which restarts, applies one
 * setting and loads a scene; they then let time pass and read the loader, the film player, the
 * loaded scenes or the preferences. Preferences and tutorial flags outlast a restart, so loops put
 * back what an earlier round left behind or rely on the order of their cases.
 */
#include <fmt/format.h>

#include "engine/audio/sound_source.h"
#include "engine/core/scenes.h"
#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/video/film_player.h"
#include "game/startup/splash_scene_loader_with_suggestions.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "platform/settings.h"
#include "support/engine_test.h"

namespace {

using Loader = Quenlow::SplashSceneLoaderWithSuggestions;
using testing::ElementsAre;

class StartupTest : public EngineTest {
 public:
  // The setting goes in before the scene is loaded, so that components find it when they start;
  // the three frames then let them do so.
  void StartAfresh(const std::string& scene, const std::string& setting, const std::string& value) {
    Restart();
    Settings::Set(setting, value);
    Scenes::Load(scene);
    Frames(3);
  }
  // Spares a test the start of the whole game.
  void UseEmptyGame() { Provide("Scenes/Game", "children: {Island: {}}"); }
};

// The levels run from 0 to 0.2, so MUSIC_LEVEL is left at 0.2 when MUSIC is set to 0, and the
// silence is then due to MUSIC alone.
TEST_F(StartupTest, EitherMusicLevelAtZeroSilencesTheJingle) {
  for (const char* key : {"MUSIC_LEVEL", "MUSIC"}) {
    for (const float level : {0.f, 0.2f}) {
      Preferences::SetFloat(key, level);
      StartAfresh("Splash", "device.memory", "4096");
      EXPECT_EQ(Loader::Instance()->SplashSource->IsPlaying(), level > 0) << key;
    }
  }
}

TEST_F(StartupTest, OnlyAbleDevicesAreSentToTheFilm) {
  // Each pair sits on both sides of a limit: 1137 and 23 still get the film, 1136 and 22 do not.
  const std::tuple<const char*, const char*, bool> cases[] = {{"device.memory", "1137", true},
                                                              {"device.memory", "1136", false},
                                                              {"device.apiLevel", "23", true},
                                                              {"device.apiLevel", "22", false}};
  for (const auto& [setting, value, film] : cases) {
    // Without this the apiLevel cases would run with the 1136 of the case before them and skip the
    // film for the wrong reason.
    Settings::Set("device.memory", "4096");
    StartAfresh("Splash", setting, value);
    Wait(0.5);
    EXPECT_EQ(Scenes::NameOf(Loader::Instance()->sceneToLoad), film ? "Intro" : "Game") << value;
    EXPECT_EQ(TutorialManager::Finished(TutorialKeys::IntroVideo), !film) << value;
    // A skipped film counts as finished; the next case has to begin with it unseen.
    TutorialManager::Reset(TutorialKeys::IntroVideo);
  }
}

TEST_F(StartupTest, ConsentIsAskedByTheWholeHoursOfTheTimeZone) {
  // The fraction is dropped towards zero: -2.5 counts as -2 and 3.5 as 3, both inside. Rounding
  // down would give -3 and rounding to the nearest would give 4, both outside.
  const std::pair<const char*, bool> cases[] = {{"-2.5", true}, {"3.5", true}, {"-3", false}, {"4", false}};
  for (const auto& [offset, european] : cases) {
    StartAfresh("Splash", "device.utcOffset", offset);
    Wait(2);
    EXPECT_EQ(Preferences::GetString("UserType"), european ? "EU" : "WW") << offset;
    EXPECT_EQ(Loader::Instance()->GDPR->IsActive(), european) << offset;
  }
}

TEST_F(StartupTest, MemoryChoosesTheFilm) {
  for (const auto& [memory, clip] : {std::pair("2550", "intro"), {"2549", "intro_small"}}) {
    StartAfresh("Intro", "device.memory", memory);
    const auto* player = World::Find<FilmPlayer>();
    EXPECT_EQ(player->clip.Name(), clip);
    EXPECT_TRUE(player->IsPlaying());
  }
}

TEST_F(StartupTest, AFilmThatNeverGetsReadyGivesWay) {
  UseEmptyGame();
  Provide("Scenes/NoLarge", "{extends: Scenes/Intro, children: {Intro: {IntroPlayer: {highRes: ''}}}}");
  Provide("Scenes/NoFilm", "{extends: Scenes/NoLarge, children: {Intro: {IntroPlayer: {lowRes: ''}}}}");
  StartAfresh("NoLarge", "device.memory", "4096");
  Wait(2);
  EXPECT_TRUE(World::Find<FilmPlayer>()->IsPlaying());

  // Each wait is checked 0.15 seconds before and after its end: with 4096 the scene is still there
  // at 1.35 seconds and gone at 1.65.
  for (const auto& [memory, patience] : {std::pair("4096", 1.5), {"2000", 1.0}}) {
    TutorialManager::Reset(TutorialKeys::IntroVideo);
    StartAfresh("NoFilm", "device.memory", memory);
    Wait(patience - 0.15);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("NoFilm"));
    Wait(0.3);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Game"));
    EXPECT_TRUE(TutorialManager::Finished(TutorialKeys::IntroVideo));
  }
}

// The questions and the tip are the game's first text; the frame that shows them should not have to read it.
TEST_F(StartupTest, TheSplashReadsItsTextsBeforeItsAnimationAsksTheQuestions) {
  struct Heard {
    int frame = 0;
    std::vector<std::pair<int, std::string>> notes;
  };
  // Done by hand instead of with StartAfresh, because the listener must be in place between the
  // restart and the load. What is read during the load is noted under frame 0.
  Restart();
  Settings::Set("device.utcOffset", "1");
  WorkNotes::Listen([](std::string_view kind, std::string_view name, const Object*) {
    Heard& heard = RunState<Heard>();
    heard.notes.emplace_back(heard.frame, fmt::format("{} {}", kind, name));
  });
  Scenes::Load("Splash");
  for (Heard& heard = RunState<Heard>(); heard.frame < 150; ++heard.frame) Frames(1);
  ASSERT_TRUE(Loader::Instance()->GDPR->IsActive());

  const auto& notes = RunState<Heard>().notes;
  // Gives the first frame with that note, or -1 if it was never heard.
  const auto frameOf = [&](std::string_view note) {
    const auto found = std::ranges::find(notes, note, &std::pair<int, std::string>::second);
    return found == notes.end() ? -1 : found->first;
  };
  const int asked = frameOf("call LoadGame");
  ASSERT_GT(asked, 0);
  for (const char* read :
       {"read Texts/Languages", "read Texts/Table", "read Fonts/Main", "read Fonts/Styles"}) {
    // Needed beside the next check, which a missing note would pass with its -1.
    EXPECT_GE(frameOf(read), 0) << read;
    EXPECT_LT(frameOf(read), asked) << read;
  }
  WorkNotes::Listen(nullptr);
}

TEST_F(StartupTest, ThePlainLoaderNeedsNoTapAndMergesOnlyWithATitle) {
  UseEmptyGame();
  Provide("Scenes/Bare", R"(
children:
  Splash:
    children:
      Cover: {Image: {}, CanvasGroup: {}}
      Logo: {SplashSceneLoader: {colorScreen: Cover, progressBar: Cover, sceneToLoad: 1}})");
  // The untitled round comes first, so that its USER_AGE of 0 is read before the titled round
  // stores 1800. With a title Game replaces Bare; without one both stay loaded.
  for (const bool titled : {false, true}) {
    StartAfresh("Bare", "device.memory", "4096");
    auto* loader = World::Find<Quenlow::SplashLoaderBase>();
    if (titled) loader->gameSplashImage = World::Find<CanvasGroup>();
    loader->LoadGame();
    loader->CanLoadNextScene();
    Wait(2);
    EXPECT_EQ(Scenes::Loaded().back(), "Game");
    EXPECT_EQ(Scenes::Loaded().size(), titled ? 1u : 2u);
    EXPECT_EQ(Preferences::GetInt("USER_AGE"), titled ? 1800 : 0);
  }
}

}  // namespace
