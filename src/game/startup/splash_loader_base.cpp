/*
 * Takes a splash from its logo to the next scene. ShowTitle waits for the splash's animation,
 * shrinks the logo and clears the colour screen. HandOver lets the held scene in, fades the title
 * and removes the splash. A derived GameLoadRoutine has to call StartHeldLoad before either, since
 * both read the load. A splash without a title takes the shorter EmpthyLoadRoutine.
 */
#include "game/startup/splash_loader_base.h"

#include "engine/audio/sound_source.h"
#include "engine/core/frame_time.h"
#include "engine/core/scenes.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "platform/log.h"

namespace Quenlow {

namespace {

// EmpthyLoadRoutine takes a load that is still held as ready from this progress on.
constexpr float kHeldProgress = 0.9f;

}  // namespace

void SplashLoaderBase::Describe(Type<SplashLoaderBase>& type) {
  type.Field("SplashSource", &SplashLoaderBase::SplashSource);
  type.Field("colorScreen", &SplashLoaderBase::colorScreen);
  type.Field("gameSplashImage", &SplashLoaderBase::gameSplashImage);
  type.Field("progressBar", &SplashLoaderBase::progressBar);
  type.Field("progressBG", &SplashLoaderBase::progressBG);
  type.Field("canContinue", &SplashLoaderBase::canContinue);
  type.Field("veskDudeLoadingFinished", &SplashLoaderBase::veskDudeLoadingFinished);
  type.Field("sceneToLoad", &SplashLoaderBase::sceneToLoad);
  type.Operation("LoadGame", &SplashLoaderBase::LoadGame);
  type.Operation("CanLoadNextScene", &SplashLoaderBase::CanLoadNextScene);
}

void SplashLoaderBase::LoadGame() {
  // The title's art decodes while the player answers the questions before it.
  if (gameSplashImage) Sprite::Prefetch("Scenes/" + Scenes::Loaded().front());
  Start(gameSplashImage ? GameLoadRoutine() : EmpthyLoadRoutine());
}

void SplashLoaderBase::StartHeldLoad() {
  // Additive, so that the splash's own scene, and this loader with it, stays while the next one
  // loads.
  load = Scenes::Load(sceneToLoad, LoadMode::Additive);
  load->allowActivation = false;
}

Routine SplashLoaderBase::ShowTitle() {
  while (!veskDudeLoadingFinished) co_await FixedStep();
  gameSplashImage->GetNode().SetActive(true);
  progressBar->SetFillAmount(load->progress);
  // ShrinkLogo multiplies the scale it finds, so the logo is given a known size first.
  GetNode().SetLocalScale(Vec3(1.08f));
  co_await ShrinkLogo(0.12f);
  co_await FadeColorScreen(0.15f);
  canContinue = true;
}

Routine SplashLoaderBase::HandOver() {
  load->allowActivation = true;
  while (!load->isDone) {
    progressBar->SetFillAmount(load->progress);
    co_await NextFrame();
  }
  progressBar->SetFillAmount(1);
  co_await Seconds(0.5);
  co_await NextFrame();

  while (gameSplashImage->alpha > 0) {
    // The clamp brings the alpha to exactly 0, which ends the loop.
    gameSplashImage->alpha = Clamp01(gameSplashImage->alpha - 3 * FrameTime::Delta());
    co_await FixedStep();
  }
  co_await RealSeconds(0.15);
  Scenes::Merge(Scenes::Loaded().front(), load->name);
  // The loader sits below this node and goes with it, so this has to be the last step, after the
  // merge.
  GetNode().Parent()->Destroy();
}

Routine SplashLoaderBase::EmpthyLoadRoutine() {
  StartHeldLoad();
  while (load->progress < kHeldProgress) {
    Log::Info("Loading {}: {}", load->name, load->progress);
    co_await NextFrame();
  }
  co_await ShrinkLogo(0.1f);
  // The scene is let in before the colour screen clears, so that the fade can uncover it.
  load->allowActivation = true;
  co_await FadeColorScreen(0.06f);
}

// The factors compound, so the logo shrinks faster and faster. From 1.08 with a step of 0.12, the
// scale goes to 0.95 (times 0.88), then 0.72 (times 0.76). At the ninth step the share passes 1
// and the clamp makes the scale 0. The step has to be above 0, or the loop never ends.
Routine SplashLoaderBase::ShrinkLogo(float step) {
  for (float share = 0; share <= 1;) {
    share += step;
    GetNode().SetLocalScale(GetNode().LocalScale() * (1 - Clamp01(share)));
    co_await FixedStep();
  }
}

// The step is taken off once per fixed step: from an alpha of 1, 0.15 needs 7 steps and 0.06 needs
// 17. A screen that is already clear returns at once.
Routine SplashLoaderBase::FadeColorScreen(float step) {
  while (colorScreen->GetColor().a > 0) {
    colorScreen->SetAlpha(Clamp01(colorScreen->GetColor().a - step));
    co_await FixedStep();
  }
}

}  // namespace Quenlow
