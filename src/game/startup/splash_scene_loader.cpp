/*
 * Runs the splash from the held load through the title to the next scene without waiting for the
 * player. It stores a birth year before handing over, so the key exists when that scene is let in.
 */
#include "game/startup/splash_scene_loader.h"

#include "engine/data/describe.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "services/privacy/age_designation_controller.h"

namespace Quenlow {

REGISTER_TYPE(SplashSceneLoader);

namespace {

constexpr int kUnaskedBirthYear = 1800;

}  // namespace

void SplashSceneLoader::Describe(Type<SplashSceneLoader>& type) {
  type.Base<SplashLoaderBase>().Field("ageRequesterHolder", &SplashSceneLoader::ageRequesterHolder);
  type.Field("ageRequester", &SplashSceneLoader::ageRequester).Field("GDPR", &SplashSceneLoader::GDPR);
}

SplashSceneLoader* SplashSceneLoader::Instance() { return RunState<Handle<SplashSceneLoader>>().Get(); }

void SplashSceneLoader::OnWake() {
  // Instance() finds this loader from here on, and a loader that wakes later takes its place.
  RunState<Handle<SplashSceneLoader>>() = this;
  // This just raises the flag. GameLoadRoutine does not wait for it.
  AgeDesignationController::OnAccepted().Add(this, [this] { canContinue = true; });
}

Routine SplashSceneLoader::GameLoadRoutine() {
  StartHeldLoad();
  co_await ShowTitle();
  // The test is for the key, not its value, so a year stored earlier is never overwritten.
  if (!Preferences::HasKey(ageDesignationPref)) Preferences::SetInt(ageDesignationPref, kUnaskedBirthYear);
  co_await HandOver();
}

}  // namespace Quenlow
