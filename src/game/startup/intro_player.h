#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/video/film_clip.h"

class Animator;
class Button;
class FilmPlayer;
class PointerTrigger;
class RawImage;
class SoundSource;
struct SceneLoad;

// Plays the opening film while the game scene waits. The game starts when the film ends, is skipped, or takes
// too long to get ready.
class IntroPlayer : public Component {
 public:
  static void Describe(Type<IntroPlayer>& type);

  void OnWake() override;
  void OnFirstFrame() override;

 private:
  void StartGameSceneLoad();
  Routine PlayVideo();
  void PrepareVideo();
  void OnVideoPrepareCompleted();
  void OnVideoFinish() { TryToLoadGameScene(); }
  void OnGameSceneLoadCompleted();
  void TryToLoadGameScene();

  void OnSkipTriggerPress();
  void OnSkipButtonPress();
  Routine AutoHideSkipButtonCoolDown();

  Handle<RawImage> playingImage;
  Handle<FilmPlayer> videoPlayer;
  Handle<SoundSource> audioSource;
  FilmClip highRes;
  FilmClip lowRes;
  bool unplayableVideo = false;
  std::shared_ptr<SceneLoad> gameSceneLoadAsyncOperation;
  Handle<PointerTrigger> skipTrigger;
  // Authored below 0, it makes the first taps go unanswered.
  int skipTaps = 0;
  Handle<Button> skipButton;
  Handle<Animator> skipButtonAnimator;
  Handle<Node> loadingText;
  RoutineHandle autoHideRoutine;
};
