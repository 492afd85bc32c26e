/*
 * Plays a video straight from a tap and handles its result in the same object. OnPointerClick
 * hands RewardedAdCompleted to the ad service, and a completed video goes on through GiveReward to
 * PayShells, which sets the cooldown and starts the exit. The plane and the cloud differ in their
 * placement name and save variables.
 */
#include "engine/data/describe.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"
#include "world/ads/ad_interaction_controller.h"

// An offer that crosses the sky. It has no script: a tap shows the video at once, and watching it pays
// shells.
class SkyAdInteractionController : public AdInteractionController {
 public:
  static void Describe(Type<SkyAdInteractionController>& type) {
    type.Base<AdInteractionController>();
    type.Field("movingChild", &SkyAdInteractionController::movingChild);
  }

  void OnEnable() override { FollowRewardVariable(true); }
  void OnDisable() override { FollowRewardVariable(false); }
  // The value of the reward variable is not read here, so a write of it pays too while the object
  // is enabled.
  void GiveReward() override { PayShells(*movingChild); }

  // Replaces the base handler entirely, including its checks for dialogs and the camera. The tap
  // particle plays even when no video is ready.
  void OnPointerClick(PointerEvent& event) override {
    if (AdIsAvaliable())
      Vesk::Ads()->ShowVideoAd({this, &SkyAdInteractionController::RewardedAdCompleted}, placement);
    PlayTapParticle(event.position.x, event.position.y);
  }

 protected:
  SkyAdInteractionController(std::string placement, PersistentVariable<DateTime> collectionDate,
                             PersistentVariable<int> reward)
      : AdInteractionController(std::move(collectionDate), std::move(reward)),
        placement(std::move(placement)) {}

 private:
  // A video cut short starts no cooldown, so the offer may be back at the next load.
  void RewardedAdCompleted(const PlacementReward&, bool completed) {
    // The exit starts on both paths, because PayShells ends with it.
    if (completed)
      GiveReward();
    else
      ExitAnimation();
  }

  const std::string placement;
  Handle<Node> movingChild;
};

class PlaneAdInteractionController : public SkyAdInteractionController {
 public:
  PlaneAdInteractionController()
      : SkyAdInteractionController(
            "PlaneAd", {"cec79f21-9574-42d9-b038-4aba72cf73dd", "Dates", "PlaneAd_CollectionDate"},
            {"af7b1bd7-b52c-4e60-a5a9-5494d49cdfc7", "System", "PlaneAd_GiveReward"}) {}
};
REGISTER_TYPE(PlaneAdInteractionController);

class CloudAdInteractionController : public SkyAdInteractionController {
 public:
  CloudAdInteractionController()
      : SkyAdInteractionController(
            "CloudAd", {"ef395472-fbc4-488e-90fc-d8c83bc88642", "Dates", "CloudAd_CollectionDate"},
            {"9449be60-0af9-407f-a57e-d56c066aa076", "System", "CloudAd_GiveReward"}) {}
};
REGISTER_TYPE(CloudAdInteractionController);
