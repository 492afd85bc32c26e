// The script commands for adverts.

#include "engine/data/describe.h"
#include "flowchart/command.h"
#include "flowchart/variables/variable_data.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/records/n_character_activity_data.h"
#include "narrative/registry/vesk_character.h"
#include "narrative/registry/vesk_flowchart.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "services/ads/ads_manager.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"

namespace AdCommands {

// Offerwall can be chosen in a script, but the commands here do nothing with it: ShowAd continues
// at once and AdAvailability answers false.
enum class adType { Interstitial, Offerwall, Video };
DESCRIBE_ENUM(adType, Interstitial, Offerwall, Video);

}  // namespace AdCommands

namespace {

// Null without an adapter, when it would never answer.
ToolAdsManager* WorkingAds() {
  const auto ads = Vesk::Ads();
  return ads && ads->AdsManager() ? ads.Get() : nullptr;
}

// "2005_Gigi", from the activity that the script belongs to. Not the name on the plate, which is translated.
std::string AutomaticPlacement(const Flowchart& flowchart) {
  // Climbs one level at most: a flowchart with a parent is looked up through that parent, one
  // without through itself.
  const Flowchart* top = flowchart.parentFlowchart ? flowchart.parentFlowchart.Get() : &flowchart;
  const auto* script = dynamic_cast<const VeskFlowchart*>(top);
  // A script without an owner or an activity gives an empty name.
  if (!script || !script->OwnerController()) return "";
  const NActivityController* activity = script->OwnerController()->ActivityController();
  if (!activity) return "";

  std::string id = std::to_string(activity->Id());
  const auto* data = NCharacterActivityData::From(*activity->Data());
  // Data of another kind has no characters to name, so the id stands alone, as in "2005".
  if (!data) return id;
  // The first character's node gives the second half. With no characters, activity 2005 becomes
  // "2005_CharacterUnnamed".
  return id + "_" +
         (data->HasCharacters() ? data->Characters().front()->GetNode().Name() : "CharacterUnnamed");
}

}  // namespace

// Shows a video or an interstitial, and continues when it is over or could not be shown.
class ShowAd : public Command {
 public:
  using adType = AdCommands::adType;

  static void Describe(Type<ShowAd>& type) {
    type.Field("AdMode", &ShowAd::AdMode)
        .Field("placementNameAuto", &ShowAd::placementNameAuto)
        .Field("inPlacementName", &ShowAd::inPlacementName)
        .Field("Completed", &ShowAd::Completed)
        .Field("PlacementNameReturn", &ShowAd::PlacementNameReturn)
        .Field("RewardNameReturn", &ShowAd::RewardNameReturn)
        .Field("RewardReturn", &ShowAd::RewardReturn);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Ads", "Show Ad",
            "The placement name serves video ads only. It is made of the activity id and the first "
            "character's name."};
  }
  std::string GetSummary() const override {
    if (AdMode != adType::Video) return std::string(EnumName(AdMode));
    // The automatic name is worked out afresh here, because inPlacementName receives it only when
    // the command runs.
    return fmt::format(R"(Video "{}")",
                       placementNameAuto ? AutomaticPlacement(GetFlowchart()) : inPlacementName.Value());
  }

  void OnEnter() override {
    // Overwrites the authored name, so the video call below can read the same field in both modes.
    if (placementNameAuto) inPlacementName.SetValue(AutomaticPlacement(GetFlowchart()));
    // The outputs are cleared before anything can return, so a script never finds the results of
    // an earlier advert in them when this one can't be shown.
    PlacementNameReturn.SetValue("");
    RewardNameReturn.SetValue("");
    RewardReturn.SetValue(0);
    Completed.SetValue(false);

    ToolAdsManager* ads = WorkingAds();
    // Leaves Completed false and the reward empty, which is how the script learns that nothing was
    // shown.
    if (!ads || AdMode == adType::Offerwall) return Continue();
    if (AdMode == adType::Video) {
      // From here on the script waits. Each of the two end callbacks calls Continue itself, so
      // OnEnter must not.
      ads->ShowVideoAd({this, &ShowAd::OnVideoEnded}, inPlacementName.Value());
    } else {
      const Action show(ads, [ads] { ads->ShowInterstitial(); });
      // The first callback shows the advert, the second is left empty, and the last one ends this
      // command.
      ads->LoadInterstitial(show, {}, {this, &ShowAd::OnInterstitialClosed});
    }
  }

 private:
  // Copies the reward whatever `completed` says, so a script has to test Completed before it
  // grants anything.
  void OnVideoEnded(const PlacementReward& reward, bool completed) {
    Completed.SetValue(completed);
    if (!reward.PlacementName.empty()) PlacementNameReturn.SetValue(reward.PlacementName);
    RewardNameReturn.SetValue(reward.Type);
    // The script's variable is an integer, so a fraction would be cut off: 2.9 becomes 2.
    RewardReturn.SetValue(static_cast<int>(reward.Amount));
    Log::Debug("Video Reward Placement: {} Reward: {} Amount: {}", reward.PlacementName, reward.Type,
               reward.Amount);
    // Comes last, since the next command may read the outputs straight away.
    Continue();
  }

  // Sets Completed only. The placement and reward outputs keep the empty values from OnEnter.
  void OnInterstitialClosed(bool completed) {
    Completed.SetValue(completed);
    Log::Debug("Interstitial completed: {}", NumberText::Format(completed));
    Continue();
  }

  adType AdMode = adType::Interstitial;
  bool placementNameAuto = false;
  StringData inPlacementName;
  BooleanData Completed;
  StringData PlacementNameReturn;
  StringData RewardNameReturn;
  IntegerData RewardReturn;
};
REGISTER_TYPE(ShowAd);

// Tells a script whether an advert of the chosen kind is ready, so that it can branch before
// ShowAd. It continues at once and starts no loading itself.
class AdAvailability : public Command {
 public:
  using adType = AdCommands::adType;

  static void Describe(Type<AdAvailability>& type) {
    type.Field("AdMode", &AdAvailability::AdMode)
        .Field("availability", &AdAvailability::availability)
        .Field("prePlacementName", &AdAvailability::prePlacementName);
  }

  CommandInfo Info() const override { return {"Quenlow/Ads", "Ad Availability", ""}; }
  std::string GetSummary() const override { return fmt::format("{} Availability", EnumName(AdMode)); }

  void OnEnter() override {
    availability.SetValue(IsReady());
    Continue();
  }

 private:
  // Without a working ads service, or for Offerwall, the answer is false. These are the same cases
  // in which ShowAd continues without showing anything.
  bool IsReady() const {
    const ToolAdsManager* ads = WorkingAds();
    if (!ads || AdMode == adType::Offerwall) return false;
    return AdMode == adType::Video ? ads->IsAdAvaible() : ads->IsInterstitialAvaible();
  }

  adType AdMode = adType::Interstitial;
  BooleanData availability;
  std::string prePlacementName;
};
REGISTER_TYPE(AdAvailability);
