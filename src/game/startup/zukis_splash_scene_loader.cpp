/*
 * Decides in the first frame which scene follows the splash, once the base class has done its own
 * first-frame work. A player who has finished the intro video or the tutorial goes to the game
 * scene, and so does a device that cannot play the film. Otherwise sceneToLoad keeps the value it
 * had.
 */
#include "engine/audio/sound_source.h"
#include "engine/data/describe.h"
#include "game/startup/intro_step.h"
#include "game/startup/splash_scene_loader_with_suggestions.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/device.h"
#include "services/audio/volume_levels.h"

namespace {

constexpr int kLowestFilmApiLevel = 23;

bool IsMusicOff() {
  // Either setting at zero is enough. A preference that was never written reads as 1, which does
  // not count as off.
  return Preferences::GetFloat("MUSIC_LEVEL", 1) == 0 || VolumeLevels::Stored(ACollectionGroup::MUSIC) == 0;
}

bool CanPlayFilm() {
  return Device::ApiLevel() >= kLowestFilmApiLevel && Device::MemoryMegabytes() > IntroStep::kTooFewMegabytes;
}

// The film's step is still begun and ended, a quarter of a second apart, although no film is
// shown.
Routine PassOverFilm() {
  co_await NextFrame();
  IntroStep::Begin();
  co_await Seconds(0.25);
  IntroStep::End();
}

}  // namespace

// The game's own splash. It plays the jingle, and leads to the film only the first time.
class ZukisSplashSceneLoader : public Quenlow::SplashSceneLoaderWithSuggestions {
 public:
  void OnFirstFrame() override {
    SplashSceneLoaderWithSuggestions::OnFirstFrame();
    if (!SplashSource) return;
    if (!IsMusicOff()) SplashSource->PlayOneShot(SplashSource->Clip());

    if (TutorialManager::Finished(TutorialKeys::IntroVideo) || ZukiTutorialController::Finished()) {
      sceneToLoad = kGameScene;
    } else if (!CanPlayFilm()) {
      sceneToLoad = kGameScene;
      Start(PassOverFilm());
    }
  }
};

REGISTER_TYPE(ZukisSplashSceneLoader);
