/*
 * Counts taps on each object and cleared objects on their controller, and pays out when the last
 * one is gone. On the first frame the controller hands itself to the objects below it, and an
 * object ignores taps until it has one. Each tap runs the flowchart block named after what was
 * hit; the tap that clears an object is reported through TapableObjectOut, and the last report
 * schedules CalculateOutcome.
 */
#include "world/taps/clean_up.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/manager/zukis_game_manager.h"
#include "game/rewards/shell_burst.h"
#include "game/taps/tap_effects.h"
#include "platform/random.h"
#include "platform/saturating.h"
#include "services/hub/interface_sound.h"
#include "world/taps/retire_activity.h"

REGISTER_TYPE(TapableInteractivitiesController);
REGISTER_TYPE(TapableObjectBase);

void TapableInteractivitiesController::Describe(Type<TapableInteractivitiesController>& type) {
  using Self = TapableInteractivitiesController;
  type.Base<NarrativeInteractionController>();
  type.Field("tapableObjects", &Self::tapableObjects).Field("maxShellsGiveAway", &Self::maxShellsGiveAway);
  type.Field("activityIdToResetAppearDate", &Self::activityIdToResetAppearDate).Names("activity id");
  type.Field("tapParticlesSmall", &Self::tapParticlesSmall);
  type.Operation("CalculateOutcome", &Self::CalculateOutcome);
}

void TapableInteractivitiesController::OnFirstFrame() {
  tapCounter = 0;
  for (TapableObjectBase* object : GetNode().GetAllInChildren<TapableObjectBase>())
    object->SetInteractionController(this);
}

void TapableInteractivitiesController::PlaySmallParticle(const PointerEvent& event) {
  if (!tapParticlesSmall) return;
  tapParticlesSmall->GetNode().SetPosition(
      TapFXController::EffectPosition(event.position.x, event.position.y));
  tapParticlesSmall->Play();
}

void TapableInteractivitiesController::TapableObjectOut(const PointerEvent& event) {
  // The latest clearing tap is kept, because CalculateOutcome runs later and starts the shell
  // burst where that tap was.
  touchData = event;
  // Equality makes this fire once, even if more objects than tapableObjects report. The wait of 1
  // outlasts the 0.5 after which the last object turns off, so its puff is seen before the whole
  // node is hidden.
  if (++tapCounter == tapableObjects) After(1, {this, &TapableInteractivitiesController::CalculateOutcome});
}

void TapableInteractivitiesController::CalculateOutcome() {
  // With maxShellsGiveAway at 3 this pays 1 or 2 shells.
  if (const int shells = Random::Range(1, maxShellsGiveAway); shells > 0) {
    // The sum stops at the type's limit instead of overflowing.
    ZukisGameManager::SetShellsCount(SaturatingAdd(ZukisGameManager::ShellsCount(), shells));
    SpawnShellBurst(Camera::Main()->ScreenToWorld(touchData.position, 1), shells);
    PlayInterfaceSound("SHELLS_COLLECT");
  }
  // Runs whether or not shells were paid, so a cleared mess is retired either way.
  RetireActivity(activityIdToResetAppearDate);
  GetNode().SetActive(false);
}

void TapableObjectBase::Describe(Type<TapableObjectBase>& type) {
  type.Field("tapsNeededToClear", &TapableObjectBase::tapsNeededToClear);
  type.Field("interactionController", &TapableObjectBase::interactionController);
  type.Operation("TurnOff", &TapableObjectBase::TurnOff);
}

void TapableObjectBase::TurnOff() { GetNode().SetActive(false); }

void TapableObjectBase::OnPointerClick(PointerEvent& event) {
  if (!interactionController) return;
  interactionController->CallFlowChart(event.currentHit ? event.currentHit.node->Name() : GetNode().Name());

  // Only the tap that hits the number exactly clears the object. With 3 needed, a fourth tap
  // before TurnOff just shakes it again and isn't reported twice.
  const bool cleared = ++count == tapsNeededToClear;
  if (auto* animator = GetNode().Get<Animator>()) animator->Trigger(cleared ? "puff" : "shake");
  if (!cleared) return interactionController->PlaySmallParticle(event);
  interactionController->TapableObjectOut(event);
  After(0.5f, {this, &TapableObjectBase::TurnOff});
}
