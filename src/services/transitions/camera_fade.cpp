/*
 * While enabled, supplies the material for the screen's wipe, and offers a fade in and out through
 * the hub's transitions.
 */
#include "services/transitions/camera_fade.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "services/hub/vesk.h"
#include "services/transitions/transition_controller.h"

REGISTER_TYPE(CameraFade);

void CameraFade::Describe(Type<CameraFade>& type) {
  type.Field("fadeMaterial", &CameraFade::fadeMaterial).Operation("Fade", &CameraFade::Fade);
}

void CameraFade::Fade() {
  // The fade out starts from the fade in's callback, so the two do not overlap.
  Vesk::Transitions()->FadeIn(0.75f, [] { Vesk::Transitions()->FadeOut(0.5f); });
}

void CameraFade::OnWake() {
  // OnEnable passes on whatever is held, so the fallback must be loaded before it.
  if (!fadeMaterial) fadeMaterial = Resources::Load<Material>(TransitionController::kMaterialPath);
}

void CameraFade::OnEnable() { Screen::SetWipe(fadeMaterial); }

void CameraFade::OnDisable() { Screen::SetWipe(nullptr); }
