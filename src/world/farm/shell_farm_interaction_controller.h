#pragma once

#include "framework/save/persistent_variable.h"
#include "game/taps/n_zukiholm_interaction_controller.h"

class Animator;
class WorldText;

namespace Quenlow::CentrilizedManager {
struct PlacementReward;
}

// The island's timed source of shells. A tap harvests it once it is ripe, starts a longer wait than the last,
// and is followed by at most one offer.
class ShellFarmInteractionController : public NZukiholmInteractionController {
 public:
  static void Describe(Type<ShellFarmInteractionController>& type);

  // The moment from which the next harvest is allowed.
  static const PersistentVariable<DateTime> harvestDate;
  // Kept from the fourth harvest on.
  static const PersistentVariable<DateTime> lastharvestDate;

  // Harvests so far.
  static int Taps();
  static void SetTaps(int value);
  static int LastCoolDownInMinutes();
  static void SetLastCoolDownInMinutes(int value);
  static bool CoolDownPassed();

  // For the tutorial.
  void ResetTimeToNow();
  void HideShells(bool status, bool onlyWarning);
  void SetInteractionState(bool state);
  void SetShells(int quantity) { rewardQuantity = static_cast<float>(quantity); }

  void OnWake() override;
  void Init() override;
  void OnPointerClick(PointerEvent& event) override;
  void OnMinigameStart(int activityId) override;
  void OnMinigameEnds(int activityId) override;

  bool interactable = true;

 private:
  void Harvest();
  void OfferSomething(float reward);
  Routine ShowDailyReward();
  void OnDoubleShells();
  void RewardedAdCompleted(const Quenlow::CentrilizedManager::PlacementReward& placement, bool completed);
  void RewardUser();
  void BoostItemValueChanged();

  void RestartTimer();
  Routine ShellTimer();
  void ReopenIfRipe();
  void CalculateActiveShells();
  void ShowShells(int count);

  float rewardQuantity = 0;
  float boostMultiplier = 1;
  bool showingRateMe = false;
  bool uiHasReload = false;
  float boost = 1;
  int currentShowedReward = 0;
  int lastShellsShown = 999;
  // In the order in which they grow back.
  std::vector<Handle<Node>> shells;
  Handle<WorldText> timeText;
  Handle<Animator> timeHolder;
  Handle<Animator> animator;
  RoutineHandle timerCoroutine;
  bool closedByHarvest = false;
};
