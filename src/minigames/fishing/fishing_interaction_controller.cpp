/*
 * Runs fishing from the warning sign to the catch. A routine shows the sign now and then, and a
 * click while it is up stops that routine, focuses the camera and hands over to the minigame
 * controller. OnUserInteractionEnds turns the result into a reward, and animation events then show
 * the catch and close the game. The saved count of catches decides which rewards are on offer, and
 * starts again once its time window has passed.
 */
#include "minigames/fishing/fishing_interaction_controller.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_view.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "minigames/fishing/fishing_minigame_controller.h"
#include "minigames/island/island_view.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/random.h"
#include "services/camera/camera_drag.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"
#include "services/particles/particle_controller.h"

using Self = FishingInteractionController;

namespace {
constexpr int kShellsId = 0;
constexpr int kTrashItem = 30;

// Despite its name, this is when the count of catches may start again.
const PersistentVariable<DateTime> nextGameRefresh("0219d961-5541-43d3-a7e4-e8369e491fea", "Dates",
                                                   "1029_LastDatePlayed");
// Counts rewards drawn, not taps: SelectReward raises it, so a fish that gets away costs nothing.
const PersistentVariable<int> taps("8eeaa011-a6fc-4e6f-807c-5dee0151d2d5", "System", "1029_Usertaps");

bool IsFrom(const DailyItemStruct& reward, eInventoryType type) {
  return reward.invType == static_cast<int>(type);
}
}  // namespace

REGISTER_TYPE(FishingInteractionController);

void FishingInteractionController::Describe(Type<Self>& type) {
  type.Base<MinigameInteractionControllerBase>();
  type.Field("rewardOrigin", &Self::rewardOrigin).Field("rewardIcon", &Self::rewardIcon);
  type.Field("upperHeadIcon", &Self::upperHeadIcon).Field("minigameController", &Self::minigameController);
  type.Field("animator", &Self::animator).Field("waitTimeValues", &Self::waitTimeValues);
  type.Field("showWarningTime", &Self::showWarningTime).Field("warningSign", &Self::warningSign);
  type.Field("hookImage", &Self::hookImage).Field("trashIcon", &Self::trashIcon);
  type.Field("shellIcon", &Self::shellIcon).Field("reloadTimeInSeconds", &Self::reloadTimeInSeconds);
  type.Operation("OnRewardAnimationEnds", &Self::OnRewardAnimationEnds)
      .Operation("DoPoleBack", &Self::DoPoleBack)
      .Operation("OnGameAnimationEnds", &Self::OnGameAnimationEnds);
}

void FishingInteractionController::Init() {
  MinigameInteractionControllerBase::Init();
  if (!minigameController) minigameController = GetNode().Get<FishingMinigameController>();
  if (!animator) animator = GetNode().Get<Animator>();
  if (!interactionCollider) interactionCollider = GetNode().Get<BoxCollider>();
  hookImage->SetActive(false);
  rewardIcon->GetNode().SetActive(false);
  ShowSign(false);
  minigameController->interactionController = this;
  minigameController->SetEnableStatus(false);
  // The handle is kept so that a click can stop the cycle; OnGameAnimationEnds starts a new one.
  signCycle = Start(SetTimeToShowSign());
}

// The sign and the ability to click change together, so a game can be started only while the sign
// is up.
void FishingInteractionController::ShowSign(bool shown) {
  SetInteractionState(shown);
  warningSign->SetActive(shown);
}

Routine FishingInteractionController::SetTimeToShowSign() {
  while (true) {
    // The quiet spell lasts a random time between waitTimeValues.x and y seconds; the sign then
    // stays for showWarningTime.
    co_await Seconds(Random::Range(waitTimeValues.x, waitTimeValues.y));
    ShowSign(true);
    co_await Seconds(showWarningTime);
    ShowSign(false);
    co_await NextFrame();
  }
}

void FishingInteractionController::OnPointerClick(PointerEvent&) {
  // Sets the flag and tests its old value in one step, so a further click during a game does
  // nothing.
  if (std::exchange(playing, true)) return;
  // Stopped before the sign is hidden, or the cycle would go on to raise it again in the middle of
  // the game.
  signCycle.Stop();
  ShowSign(false);
  IslandView::ShowHud(false);
  OnMinigameStart();
  animator->Play("1029_Struggle_Animation");
  PlayInterfaceSound("FISHING start fishing");
  Vesk::CameraDrag()->FocusSmoothly(*ActivityController(), {this, &Self::OnFocused});
  IslandView::AllowDragging(false);
  // Must come before ConfigureRewards, which picks the reward chunks by the count that this may
  // reset to 0.
  RefreshWindow();
  ConfigureRewards();
}

void FishingInteractionController::OnFocused() {
  minigameController->UserInteractionStart();
  hookImage->SetActive(true);
  PlayInterfaceSound("FISHING Struggle Reeling");
}

void FishingInteractionController::RefreshWindow() const {
  const DateTime now = NTimeManager::CurrentTime();
  // The window opens with a game, not at fixed hours. With a reload time of 3600, a game at 10:00
  // sets the limit to 11:00; one at 10:30 keeps the count, and the first one after 11:00 clears it
  // and sets a new limit.
  if (now <= nextGameRefresh.Value()) return;
  nextGameRefresh.SetValue(now.AddSeconds(reloadTimeInSeconds));
  taps.SetValue(0);
}

void FishingInteractionController::ConfigureRewards() {
  // The pools are rebuilt for each game, since the chunks that cover the count change as it grows.
  // Without clearing, earlier games' rewards would pile up.
  rewardPool.clear();
  overUsedPool.clear();
  for (const RewardPoolChunk& chunk : rewards)
    if (chunk.Covers(taps.Value())) AddToItsPool(chunk);
}

bool FishingInteractionController::IsGameOverUsed() const { return taps.Value() >= maxGamesForOverUse; }

std::optional<DailyItemStruct> FishingInteractionController::SelectReward() {
  // Past the limit the normal pool drops out, while the overused pool is on offer either way. With
  // a limit of 5, a count of 4 still draws from both and a count of 5 from the overused pool
  // alone.
  Pool candidates = IsGameOverUsed() ? Pool() : rewardPool;
  candidates.insert(candidates.end(), overUsedPool.begin(), overUsedPool.end());
  if (candidates.empty()) return std::nullopt;
  // Raised only once there is something to draw, so empty pools leave the count as it was.
  taps.SetValue(taps.Value() + 1);
  return Random::Pick(candidates);
}

Self::Item* FishingInteractionController::SelectPrize() {
  const auto reward = SelectReward();
  return reward ? ItemOf(*reward) : nullptr;
}

void FishingInteractionController::OnUserInteractionEnds(bool success) {
  const auto reward = success ? SelectReward() : std::nullopt;
  Item* item = reward ? ItemOf(*reward) : nullptr;
  // Covers both a lost fish and a win with nothing to give. The hook is put away here because no
  // reward animation will run to do it.
  if (!item) {
    minigameController->SetEnableStatus(false);
    hookImage->SetActive(false);
    // The empty sprite is the sign to OnGameAnimationEnds that nothing was caught; currentItem may
    // still hold an earlier catch.
    rewardIcon->SetSprite({});
    return;
  }
  currentItem = *reward;
  currentReward = item;
  // Granted before the animation starts, so the catch does not depend on the animation reaching
  // its end.
  item->AddPersistent(currentItem.amount);
  rewardIcon->SetSprite(PictureOfCatch());
  rewardIcon->GetNode().SetPosition(rewardOrigin->Position());
  rewardIcon->GetNode().SetActive(true);
  animator->Replay("GetReward");
}

Sprite FishingInteractionController::PictureOfCatch() const {
  // An id means something only together with its inventory type: number 30 is trash among Items,
  // but not among Currency.
  if (IsFrom(currentItem, eInventoryType::Currency) && currentItem.itemId == kShellsId) return shellIcon;
  if (IsFrom(currentItem, eInventoryType::Items) && currentItem.itemId == kTrashItem) return trashIcon;
  return currentReward->Sprite();
}

void FishingInteractionController::OnRewardAnimationEnds() {
  // The picture moves above the head. rewardIcon is hidden but keeps its sprite, which the closing
  // burst still needs.
  upperHeadIcon->SetSprite(rewardIcon->GetSprite());
  upperHeadIcon->GetNode().SetActive(true);
  rewardIcon->GetNode().SetActive(false);
  minigameController->SetEnableStatus(false);
  hookImage->SetActive(false);
}

void FishingInteractionController::DoPoleBack() { PlayInterfaceSound("FISHING pole back 2"); }

void FishingInteractionController::OnGameAnimationEnds() {
  EndMinigame();
  // Started after EndMinigame has cleared the playing flag, so a click on the next sign is
  // accepted.
  signCycle = Start(SetTimeToShowSign());
  animator->Play("1029_ZukiFish");
  upperHeadIcon->GetNode().SetActive(false);
  if (!rewardIcon->GetSprite()) return;

  using Target = ParticleController::eParticleTarget;
  // Anything that is not currency flies to the gems target, items included.
  const Target target = IsFrom(currentItem, eInventoryType::Currency) ? Target::coins : Target::gems;
  Vesk::ParticleController()->SpawnBunch(1, upperHeadIcon->GetNode().Position(), rewardIcon->GetSprite(),
                                         target, 0.1f);
}

void FishingInteractionController::EndMinigame() {
  playing = false;
  // Before the end event, whose listeners bring back a pin of the HUD.
  IslandView::ShowHud(true);
  MinigameInteractionControllerBase::EndMinigame();
  Vesk::CameraDrag()->ResetToStateBeforeFocusSmoothly();
  IslandView::AllowDragging(true);
}

void FishingInteractionController::OnDisable() {
  // EndMinigame clears the flag, so this recovers the island view only when a game is cut off
  // midway.
  if (std::exchange(playing, false)) IslandView::RecoverFromInterruption();
}
