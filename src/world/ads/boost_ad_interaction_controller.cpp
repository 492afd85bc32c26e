#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "world/ads/ad_interaction_controller.h"
#include "world/farm/crab_booster.h"

// The offer that pays in labour: it switches the crab booster on and brings the crabs into the scene.
class BoostAdInteractionController : public AdInteractionController {
 public:
  BoostAdInteractionController()
      : AdInteractionController(
            {"cf8dfdf4-1ebe-454c-8185-00062048d0e9", "Dates", "1012_BoostCrabs_CollectionDate"},
            {"149f8489-cffc-448e-8046-34270201a2a1", "System", "BoostCrabs_GiveReward"}) {}

  void OnWake() override {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): both run, the islander's wake before the advert's.
    NZukiholmInteractionController::OnWake();
    NSceneManager::OnSceneLoadEnd().Add(this, &BoostAdInteractionController::HideIfCrabsAreHere);
    AdInteractionController::OnWake();
  }

  void Init() override {
    AdInteractionController::Init();
    FollowRewardVariable(true);
  }

  void OnDisable() override {
    AdInteractionController::OnDisable();
    FollowRewardVariable(false);
  }

  // An offer that is not on show must not get its tap area back.
  void OnMinigameEnds(int activityId) override {
    AdInteractionController::OnMinigameEnds(activityId);
    if (!graphicRepresentation->IsActive()) adCollider->SetEnabled(false);
  }

  void GiveReward() override {
    const int outcome = rewardVariable.Value();
    if (outcome != kWatched && outcome != kDeclined) return;
    StartCooldown();
    if (outcome == kWatched) {
      kCrabBooster.SetValue(1);
      NSceneManager::CurrentScene()->LoadActivitiesWithoutReload({kCrabsActivity});
    }
    ExitAnimation();
  }

 private:
  static constexpr int kCrabsActivity = 1012;

  void HideIfCrabsAreHere(NSceneController& scene, const ForcedActivities&) {
    if (scene.GetGeneratedActivityControllerById(kCrabsActivity)) GetNode().SetActive(false);
  }
};
REGISTER_TYPE(BoostAdInteractionController);
