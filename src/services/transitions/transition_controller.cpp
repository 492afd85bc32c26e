/*
 * Runs a wipe over the screen by stepping fadeValue between 0 and 1 and copying it to the
 * material's _Threshold. FadeIn and FadeOut both go through StartFade, which stops the running
 * routine before starting the next. The routine switches input off, moves the value, raises the
 * end event, runs the callback, and a frame later lets input back in. OnWake supplies the
 * material, which the fades then use without a check.
 */
#include "services/transitions/transition_controller.h"

#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/input/event_system.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"

REGISTER_TYPE(TransitionController);

void TransitionController::Describe(Type<TransitionController>& type) {
  using Self = TransitionController;
  type.Field("fadeValue", &Self::fadeValue).Field("fadeMaterial", &Self::fadeMaterial);
  type.Field("textureToStartWith", &Self::textureToStartWith).Field("pingPong", &Self::pingPong);
  type.Field("transitionTexture", &Self::transitionTexture).Field("patternTexture", &Self::patternTexture);
  type.Field("fadeBorder", &Self::fadeBorder).Field("negative", &Self::negative);
  type.Field("transitionColor", &Self::transitionColor).Field("useColor", &Self::useColor);
}

void TransitionController::OnWake() {
  // An authored material wins; the one at kMaterialPath is loaded only when none was set.
  if (!fadeMaterial) fadeMaterial = Resources::Load<Material>(kMaterialPath);
  fadeMaterial->SetFloat("_Threshold", 0);
  fadeMaterial->SetFloat("_Cutoff", fadeValue);
  fadeMaterial->SetTexture("_TranTex", textureToStartWith);

  // Keeps the maps' circles round on any screen.
  const float aspect = Screen::Size().x / Screen::Size().y;
  // Only the horizontal scale is replaced. On a 2000 by 1000 screen the aspect is 2, so a vertical
  // scale of 1 gives a horizontal scale of 2.
  for (const char* map : {"_TranTex", "_PatternTex"}) {
    const float vertical = fadeMaterial->GetTextureScale(map).y;
    fadeMaterial->SetTextureScale(map, {aspect * vertical, vertical});
  }
}

void TransitionController::FadeIn(float /*speed*/, Action finished) {
  StartFade(Direction::In, kFadeInSeconds, std::move(finished));
}

void TransitionController::FadeOut(float speed, Action finished) {
  StartFade(Direction::Out, speed, std::move(finished));
}

void TransitionController::StartFade(Direction direction, float seconds, Action finished) {
  // A routine stopped midway does not reach AllowInput, so input stays off until the new fade
  // ends.
  fading.Stop();
  // The time is read at the request, because the routine first waits for the end of the frame.
  fading = Start(Fade(direction, seconds, std::move(finished), FrameTime::Real()));
}

Routine TransitionController::Fade(Direction direction, float seconds, Action finished, double asked) {
  co_await EndOfFrame();
  BlockInput();
  const bool covering = direction == Direction::In;
  // With pingPong the flag is left alone, so falling values retrace the cover. The write goes to
  // the material and leaves the field `negative` unchanged.
  if (!pingPong) fadeMaterial->SetFloat("_Negative", covering ? 1 : 0);

  float progress = covering ? 0 : 1;
  // When the screen is already in the wanted state the loop is skipped, yet the event and the
  // callback still run.
  while (covering ? fadeValue < 1 : fadeValue > 0) {
    // At 0.4 seconds and frames of 0.02 each step is 0.05, about 20 frames in all. A time of zero
    // or less finishes in one step.
    const float step = seconds > 0 ? FrameTime::Delta() / seconds : 1;
    progress += covering ? step : -step;
    // Progress may overshoot; the clamp lands fadeValue on exactly 0 or 1, which ends the loop.
    SetFadeValue(Clamp01(progress));
    co_await NextFrame();
  }

  (covering ? EndFadeIn : EndFadeOut).Raise();
  // A callback that fails must not leave the player locked out.
  Guarded("a fade's callback", this, finished);
  // What changed behind the wipe has prefetched its art since the fade was asked for; the art of what it
  // replaced is drawn no more, and goes at once rather than after its idle time.
  if (covering && finished) Sprite::ReleaseLeftBehind(std::exchange(lastChange, asked), asked);
  co_await NextFrame();
  AllowInput();
}

void TransitionController::SetFadeValue(float value) {
  fadeValue = value;
  fadeMaterial->SetFloat("_Threshold", value);
}

void TransitionController::BlockInput() {
  // The node is remembered so that AllowInput can switch the same one back on.
  if (!eventSystemObj && EventSystem::Current()) eventSystemObj = EventSystem::Current()->GetNode();
  if (eventSystemObj) eventSystemObj->SetActive(false);
}

void TransitionController::AllowInput() {
  if (!eventSystemObj) return;
  eventSystemObj->SetActive(true);
  // A scene that was merged in may have brought its own.
  for (EventSystem* other : World::FindAll<EventSystem>())
    if (&other->GetNode() != eventSystemObj.Get()) other->GetNode().Destroy();
}

void TransitionController::SetFadeMaterial(Handle<Material> value) {
  fadeMaterial = value;
  // Only the threshold is carried over to the new material.
  SetFadeValue(fadeValue);
}

void TransitionController::SetTransitionTexture(Sprite value) {
  transitionTexture = std::move(value);
  if (fadeMaterial->Has("_TranTex")) fadeMaterial->SetTexture("_TranTex", transitionTexture);
}

void TransitionController::SetPatternTexture(Sprite value) {
  patternTexture = std::move(value);
  fadeMaterial->SetTexture("_PatternTex", patternTexture);
}

void TransitionController::SetFadeBorder(float value) {
  fadeBorder = value;
  fadeMaterial->SetFloat("_FadeBorder", value);
}

void TransitionController::SetNegative(bool value) {
  negative = value;
  fadeMaterial->SetFloat("_Negative", value ? 1 : 0);
}

void TransitionController::SetTransitionColor(Color value) {
  transitionColor = value;
  if (fadeMaterial->Has("_Color")) fadeMaterial->SetColor("_Color", value);
}

void TransitionController::SetUseColor(bool value) {
  useColor = value;
  if (fadeMaterial->Has("_UseColor")) fadeMaterial->SetFloat("_UseColor", value ? 1 : 0);
}
