/*
 * Decides when an offer appears and how it leaves. Init copies the saved date and reward into the
 * object and starts the routine in CanShowAd, which draws the chance once and then waits for a
 * video and the end of the cooldown. PayShells and ExitNow close the cycle: the first writes a new
 * date to the save, the second plays the exit and switches the node off. That write does not touch
 * the object's own copy of the date, which the next Init refreshes.
 */
#include "world/ads/ad_interaction_controller.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "framework/time/n_time_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "game/rewards/shell_burst.h"
#include "game/taps/picture_camera_status.h"
#include "game/taps/tap_gate.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/saturating.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"

using Self = AdInteractionController;

namespace {
bool AreAdsForced() { return Preferences::GetInt(Self::kAllowAdsAlways) == 1; }
}  // namespace

void AdInteractionController::Describe(Type<Self>& type) {
  type.Base<NZukiholmInteractionController>();
  type.Field("coolDownTimeInMinutes", &Self::coolDownTimeInMinutes)
      .Field("appearanceProbability", &Self::appearanceProbability)
      .Field("rewardQuantity", &Self::rewardQuantity)
      .Field("makeItRewardRange", &Self::makeItRewardRange)
      .Field("fromQuantity", &Self::fromQuantity)
      .Field("toQuantity", &Self::toQuantity)
      .Field("graphicRepresentation", &Self::graphicRepresentation)
      .Field("adCollider", &Self::adCollider);
}

void AdInteractionController::OnWake() {
  if (!ZukiTutorialController::Finished()) GetNode().SetActive(false);
}

void AdInteractionController::Init() {
  NZukiholmInteractionController::Init();
  SetpersistantVariables(collectionDateVariable.Value(), rewardVariable.Value());
  UpdateActivityAvaliability();
}

void AdInteractionController::OnPointerClick(PointerEvent& event) {
  if (TapGate::IsSayDialogOpen() || event.pressedNode.Get() != &GetNode()) return;
  if (PictureCameraStatus::cameraStatus() || TapGate::HasBlockJustStarted()) return;
  NarrativeAssets::StopAllBlocksInLastFlowcharts();
  NarrativeAssets::ResetAllActiveSayDialogs();
  NarrativeAssets::AssignLastFlowchart(flowchart.Get());
  if (flowchart)
    flowchart->ExecuteBlock("Init");
  else
    Log::Error("{} Activity -> Character Flowchart NULL", GetNode().Name());
}

void AdInteractionController::SetpersistantVariables(DateTime collectionDate, int reward) {
  lastCollectionDate = collectionDate;
  rewardSucces = reward;
}

bool AdInteractionController::AdIsAvaliable() { return Vesk::Ads()->IsAdAvaible(); }

bool AdInteractionController::CanBeShownAfterLastCollection() const {
  if (AreAdsForced()) {
    Log::Debug("CanBeShownAfterLastCollection - TRUE");
    return true;
  }
  // The saved date already includes the wait: collected at 12:00 with 5 minutes of cooldown, it
  // holds 12:05, and the offer may return after that moment.
  return lastCollectionDate == DateTime::Min() || lastCollectionDate < NTimeManager::CurrentTime();
}

bool AdInteractionController::LuckAllowsIt() const {
  // Equality counts, so a chance of 30 also passes on a draw of 30.
  return AreAdsForced() || appearanceProbability >= static_cast<float>(Random::Range(0, 100));
}

void AdInteractionController::FollowRewardVariable(bool follow) {
  Event<>& written = rewardVariable.Body()->ChangeVariableEvent;
  // Removing first keeps a single subscription when this is called twice with true; otherwise one
  // write would call GiveReward twice.
  written.Remove(this, &Self::GiveReward);
  if (follow) written.Add(this, &Self::GiveReward);
}

void AdInteractionController::StartCooldown() const {
  collectionDateVariable.SetValue(NTimeManager::CurrentTime().AddMinutes(coolDownTimeInMinutes));
}

void AdInteractionController::PayShells(const Node& origin) {
  StartCooldown();
  // The draw replaces the field, so rewardQuantity afterwards holds what was paid.
  if (makeItRewardRange) rewardQuantity = Random::Range(fromQuantity, toQuantity);
  ZukisGameManager::SetShellsCount(SaturatingAdd(ZukisGameManager::ShellsCount(), rewardQuantity));
  SpawnShellBurst(origin.Position());
  ExitAnimation();
}

Routine AdInteractionController::CanShowAd() {
  if (!graphicRepresentation) graphicRepresentation = &GetNode().Child(0);
  if (!adCollider) adCollider = GetNode().Get<BoxCollider>();
  // Hidden before the chance is drawn: a lost draw ends the routine and leaves the offer invisible
  // and without a tap area.
  graphicRepresentation->SetActive(false);
  adCollider->SetEnabled(false);
  if (!LuckAllowsIt()) co_return;

  std::string_view entrance = "Idle";
  // If both conditions hold at the first check, the offer is simply there with Idle; after a wait
  // it makes its entrance with Intro.
  while (!AdIsAvaliable() || !CanBeShownAfterLastCollection()) {
    entrance = "Intro";
    co_await Seconds(1);
  }
  graphicRepresentation->SetActive(true);
  adCollider->SetEnabled(true);
  if (Animator* animator = FirstChildAnimator()) animator->Play(entrance);
}

Routine AdInteractionController::ExitNow() {
  // The tap area goes first, so that no further tap lands on it while the exit plays.
  adCollider->SetEnabled(false);
  co_await NextFrame();
  if (Animator* animator = FirstChildAnimator()) {
    animator->Play("Exit");
    // Waiting out the state lets the exit be seen before the node goes; with no animator the node
    // goes after one frame.
    co_await Seconds(animator->StateLength());
  }
  GetNode().SetActive(false);
}

Animator* AdInteractionController::FirstChildAnimator() const { return GetNode().Child(0).Get<Animator>(); }
