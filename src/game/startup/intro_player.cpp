/*
 * Plays the opening film beside a held load of the game scene, and lets that scene in once.
 * OnFirstFrame starts both. The film's end, the skip button and a film that fails to get ready all
 * lead to TryToLoadGameScene, where the first call wins. The wait in PlayVideo and the load's
 * completion handler share unplayableVideo.
 */
#include "game/startup/intro_player.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/core/frame_time.h"
#include "engine/core/scenes.h"
#include "engine/data/describe.h"
#include "engine/input/pointer_trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/video/film_player.h"
#include "game/startup/intro_step.h"
#include "game/startup/splash_loader_base.h"
#include "platform/device.h"

REGISTER_TYPE(IntroPlayer);

namespace {

constexpr int kHighResMegabytes = 2550;
constexpr float kFirstTrySeconds = 1;
constexpr float kAllTriesSeconds = 1.5f;

}  // namespace

void IntroPlayer::Describe(Type<IntroPlayer>& type) {
  type.Field("playingImage", &IntroPlayer::playingImage).Field("videoPlayer", &IntroPlayer::videoPlayer);
  type.Field("audioSource", &IntroPlayer::audioSource);
  type.Field("highRes", &IntroPlayer::highRes).Field("lowRes", &IntroPlayer::lowRes);
  type.Field("skipTrigger", &IntroPlayer::skipTrigger).Field("skipTaps", &IntroPlayer::skipTaps);
  type.Field("skipButton", &IntroPlayer::skipButton).Field("loadingText", &IntroPlayer::loadingText);
}

void IntroPlayer::OnWake() {
  videoPlayer->onPrepared.Add(this, [this] { OnVideoPrepareCompleted(); });
  videoPlayer->onEnd.Add(this, [this] { OnVideoFinish(); });
  skipTrigger->onDown.Add(this, [this](PointerEvent&) { OnSkipTriggerPress(); });
}

void IntroPlayer::OnFirstFrame() {
  IntroStep::Begin();
  StartGameSceneLoad();
  Start(PlayVideo());
}

void IntroPlayer::StartGameSceneLoad() {
  gameSceneLoadAsyncOperation = Scenes::Load(Quenlow::SplashLoaderBase::kGameScene);
  // Holds the scene back until TryToLoadGameScene, so that a quick load does not cut the film
  // short.
  gameSceneLoadAsyncOperation->allowActivation = false;
  gameSceneLoadAsyncOperation->completed.Add(this, [this] { OnGameSceneLoadCompleted(); });
}

// Picks a clip by memory and gives it limited time to get ready. A device with 3000 MB starts on
// highRes, changes to lowRes after 1 second and gives up after 1.5. One with 2000 MB starts on
// lowRes and gives up after 1 second, as there is no smaller clip to try. Playback itself starts
// in OnVideoPrepareCompleted, not here.
Routine IntroPlayer::PlayVideo() {
  const int memory = Device::MemoryMegabytes();
  const bool isHighRes = memory >= kHighResMegabytes;
  if (memory <= IntroStep::kTooFewMegabytes) {
    unplayableVideo = true;
    co_await NextFrame();
  } else {
    videoPlayer->clip = isHighRes ? highRes : lowRes;
  }
  PrepareVideo();

  bool oneSecondEvaluated = false;
  float preparingTime = 0;
  while (!videoPlayer->IsPrepared() && !unplayableVideo) {
    co_await EndOfFrame();
    // The film may have become ready during the wait, and must not be timed out on that same
    // frame.
    if (videoPlayer->IsPrepared()) break;
    preparingTime += FrameTime::Delta();
    // The exchange runs once the first limit has passed and is false just the first time, so later
    // frames fall through to the second limit. A long frame that jumps past both limits still
    // takes this branch first.
    if (preparingTime > kFirstTrySeconds && !std::exchange(oneSecondEvaluated, true)) {
      unplayableVideo = !isHighRes;
      if (isHighRes) {
        videoPlayer->clip = lowRes;
        PrepareVideo();
      }
    } else if (preparingTime > kAllTriesSeconds) {
      unplayableVideo = true;
    }
  }
  if (unplayableVideo) TryToLoadGameScene();
}

void IntroPlayer::PrepareVideo() { videoPlayer->Prepare(); }

void IntroPlayer::OnVideoPrepareCompleted() {
  playingImage->SetColor({1, 1, 1, 1});
  audioSource->Play();
  playingImage->texture = videoPlayer->GetTexture();
  videoPlayer->Play();
}

void IntroPlayer::OnGameSceneLoadCompleted() {
  if (unplayableVideo) TryToLoadGameScene();
}

void IntroPlayer::TryToLoadGameScene() {
  // A second call finds the flag already set and leaves, so the step ends once even if the film
  // finishes after a skip.
  if (std::exchange(gameSceneLoadAsyncOperation->allowActivation, true)) return;
  loadingText->SetActive(true);
  IntroStep::End();
}

void IntroPlayer::OnSkipTriggerPress() {
  // Authored at -2, the count goes to -1 and 0 on the first two taps, and the third shows the
  // button. Hiding it sets the count to 0, so from then on one tap is enough.
  if (++skipTaps <= 0) return;
  // Stops the countdown of an earlier tap, which would otherwise hide the button too soon after
  // this one.
  autoHideRoutine.Stop();
  skipButton->GetNode().SetActive(true);
  // Done on the first showing only, or each showing would add another click handler.
  if (!skipButtonAnimator) {
    skipButtonAnimator = skipButton->GetNode().Get<Animator>();
    skipButton->onClick.Add(this, [this] { OnSkipButtonPress(); });
  }
  skipButtonAnimator->Play("Entry");
  autoHideRoutine = Start(AutoHideSkipButtonCoolDown());
}

void IntroPlayer::OnSkipButtonPress() {
  videoPlayer->Stop();
  TryToLoadGameScene();
}

Routine IntroPlayer::AutoHideSkipButtonCoolDown() {
  co_await Seconds(3);
  skipButtonAnimator->Play("Hide");
  // Leaves the Hide animation time to play before the node goes inactive.
  co_await Seconds(0.28);
  skipButton->GetNode().SetActive(false);
  skipTaps = 0;
}
