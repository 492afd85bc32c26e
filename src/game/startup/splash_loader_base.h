#pragma once

#include <memory>

#include "engine/core/component.h"

class CanvasGroup;
class Image;
class SoundSource;
struct SceneLoad;

namespace Quenlow {

// What both splash loaders do: load the next scene behind the logo, uncover the title, then fade away. A
// loader sits on the logo. Its parent, which it destroys at the end, should hold everything of the splash.
class SplashLoaderBase : public Component {
 public:
  static constexpr int kGameScene = 1;
  static constexpr int kIntroScene = 2;

  static void Describe(Type<SplashLoaderBase>& type);

  // The splash's animation calls these two, at its load point and at its end.
  virtual void LoadGame();
  void CanLoadNextScene() { veskDudeLoadingFinished = true; }

  Handle<SoundSource> SplashSource;
  Handle<Image> colorScreen;
  Handle<CanvasGroup> gameSplashImage;
  Handle<Image> progressBar;
  Handle<Node> progressBG;
  bool canContinue = false;
  bool veskDudeLoadingFinished = false;
  int sceneToLoad = kIntroScene;

 protected:
  virtual Routine GameLoadRoutine() = 0;

  void StartHeldLoad();
  Routine ShowTitle();
  Routine HandOver();

 private:
  // For a splash without a title. It leaves the splash's nodes where they are.
  Routine EmpthyLoadRoutine();
  Routine ShrinkLogo(float step);
  Routine FadeColorScreen(float step);

  std::shared_ptr<SceneLoad> load;
};

}  // namespace Quenlow
