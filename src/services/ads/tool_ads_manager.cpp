/*
 * Stores the caller's callbacks, passes the request to an adapter, and answers when the adapter's
 * event comes back. Init connects those events to the private handlers. For videos and
 * interstitials the handler turns the outcome into text fields, reports them, and only then
 * releases the callback. Offerwall credits take another path: a listener is offered the Paid
 * operation and chooses the purse.
 */
#include "services/ads/tool_ads_manager.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "platform/attribution.h"
#include "platform/saturating.h"
#include "services/ads/ads_manager.h"
#include "services/ads/offerwall_adapter.h"
#include "services/ads/survey_wall_adapter.h"
#include "services/analytics/analytics_manager.h"
#include "services/keys/keys_file.h"

namespace {

using Tokens = AttributionKeys::KeysFile;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Cleared first, so that the callback may store its successor.
template <class Signature, class... Args>
void CallOnce(Callback<Signature>& pending, const Args&... args) {
  // The value that exchange returns lives until the call is over, so the running callback survives
  // even if it stores a new one in pending.
  std::exchange(pending, nullptr)(args...);
}

// An error outranks the completed flag. With no error, completed gives status 1 and anything else
// counts as cancelled, status 0.
Fields OutcomeFields(bool completed, const AdsManager::MaybeError& error) {
  if (error) return {{"Error", error->description}, {"Status", "Error"}, {"StatusID", "-1"}};
  if (completed) return {{"Error", "0"}, {"Status", "Completed"}, {"StatusID", "1"}};
  return {{"Error", "0"}, {"Status", "Cancelled"}, {"StatusID", "0"}};
}

// Takes its own copy of the fields, so the caller can still send them elsewhere without the
// placement.
Fields WithPlacement(std::string name, Fields fields) {
  fields.emplace(fields.begin(), "PlacementName", std::move(name));
  return fields;
}

void SendAnalytics(std::string_view eventName, const Fields& fields) {
  AnalyticsParameters parameters;
  for (const auto& [name, text] : fields) parameters.emplace_back(name, text);
  AnalyticsManager::SendEvents(eventName, parameters);
}

}  // namespace

REGISTER_TYPE(ToolAdsManager);

void ToolAdsManager::Describe(Type<ToolAdsManager>& type) {
  type.Field("_adsManager", &ToolAdsManager::_adsManager);
  type.Field("_surveyManager", &ToolAdsManager::_surveyManager);
  type.Field("_offerwallManager", &ToolAdsManager::_offerwallManager);
  type.Field("loaderObject", &ToolAdsManager::loaderObject);
  type.Operation("ShowOfferwall", &ToolAdsManager::ShowOfferwall);
}

// OnDisable must leave the same events that are joined here; an event added to one list belongs in
// the other too.
void ToolAdsManager::Init() {
  if (_adsManager && !itsSubscribed) {
    _adsManager->onAdAvaible.Add(this, &ToolAdsManager::OnAdStatusChanged);
    _adsManager->onVideoAdHasEnded.Add(this, &ToolAdsManager::OnVideoHasFinished);
    _adsManager->onInterstitialClicEvent.Add(this, &ToolAdsManager::OnInterstitialClicked);
    _adsManager->onInterstitialLoaded.Add(this, &ToolAdsManager::OnInterstitialLoaded);
    _adsManager->onInterstitialOpened.Add(this, &ToolAdsManager::OnInterstitialShowed);
    _adsManager->onInterstitialClosed.Add(this, &ToolAdsManager::OnInterstitialClosed);
  }
  if (_offerwallManager)
    _offerwallManager->onOfferwallCreditAvaible.Add(this, &ToolAdsManager::OnOfferwallCreditReceived);
  if (_surveyManager) {
    _surveyManager->onSurveyAvailable.Add(this, &ToolAdsManager::OnNormalSurveyStatusChanged);
    _surveyManager->onHotSurveyAvailable.Add(this, &ToolAdsManager::OnHotSurveyStatusChanged);
    _surveyManager->onSurveylOpen.Add(this, &ToolAdsManager::OnSurveyLoaded);
    _surveyManager->onSurveyDismiss.Add(this, &ToolAdsManager::OnSurveyClosed);
    _surveyManager->onSurveyReward.Add(this, &ToolAdsManager::OnSurveyCreditReceived);
  }
  itsSubscribed = true;
}

void ToolAdsManager::OnDisable() {
  // Folds over however many events it is given and removes this object's listeners from each.
  const auto leave = [this](auto&... events) { (events.RemoveAllOf(this), ...); };
  if (auto* ads = _adsManager.Get())
    leave(ads->onAdAvaible, ads->onVideoAdHasEnded, ads->onInterstitialClicEvent, ads->onInterstitialLoaded,
          ads->onInterstitialOpened, ads->onInterstitialClosed);
  if (_offerwallManager) leave(_offerwallManager->onOfferwallCreditAvaible);
  if (auto* surveys = _surveyManager.Get())
    leave(surveys->onSurveyAvailable, surveys->onHotSurveyAvailable, surveys->onSurveylOpen,
          surveys->onSurveyDismiss, surveys->onSurveyReward);
  itsSubscribed = false;
}

bool ToolAdsManager::IsAdAvaible() const { return _adsManager && _adsManager->adReady(); }

void ToolAdsManager::ShowVideoAd(VideoCallback callback, const std::string& placementName) {
  // Whoever asked for the playing video keeps its reward.
  if (_adsManager && _adsManager->IsAwaitingOutcome()) return callback({}, false);

  // Stored before ShowVideo, because with no video ready the outcome arrives during that call and
  // OnVideoHasFinished needs the callback in place.
  _videoEndCallback = std::move(callback);
  if (!_adsManager) return;
  // Written before the outcome is known, so a cancelled or failed video moves the time as well.
  SaveManager::SetGlobalVar(kLastVideoAdShown, Quenlow::TimeManager::NTimeManager::CurrentTime());
  // The loader goes up before the request for the same reason: an immediate outcome hides it, and
  // showing it afterwards would leave it on screen.
  if (loaderObject) loaderObject->SetActive(true);
  _adsManager->ShowVideo(placementName);
}

void ToolAdsManager::OnVideoHasFinished(const AdMediation::Placement& placement, bool completed,
                                        const std::optional<AdMediation::Error>& error) {
  // Filled from the placement whatever the outcome, so the callback must go by the completed flag
  // and not by the amount.
  const PlacementReward reward(placement.placementName, placement.rewardName, placement.rewardAmount);
  if (loaderObject) loaderObject->SetActive(false);
  const Fields fields = WithPlacement(reward.PlacementName, OutcomeFields(completed, error));
  SendAnalytics("AdPlacement_Video", fields);
  Attribution::TrackEvent({Tokens::Rewarded_AD_Android, fields});
  // Last, after the loader is hidden: a callback that asks for another video shows the loader
  // again, and hiding it later would undo that.
  CallOnce(_videoEndCallback, reward, completed);
}

bool ToolAdsManager::IsInterstitialAvaible() const { return _adsManager && _adsManager->interstitialReady(); }

// The three callbacks are replaced together, so those of an earlier load that have not run yet are
// dropped.
void ToolAdsManager::LoadInterstitial(Action loaded, Action shown, ClosedCallback closed) {
  if (!_adsManager) return;
  _onInterstitialLoadedCallback = std::move(loaded);
  _onInterstitialShowedCallback = std::move(shown);
  _onInterstitialClosedCallback = std::move(closed);
  _adsManager->LoadInterstitial();
}

void ToolAdsManager::ShowInterstitial(InterstitialCallback callback) {
  _interstitialCallback = std::move(callback);
  if (_adsManager) _adsManager->ShowInsterstitial();
}

void ToolAdsManager::OnInterstitialLoaded() { CallOnce(_onInterstitialLoadedCallback); }
void ToolAdsManager::OnInterstitialShowed() { CallOnce(_onInterstitialShowedCallback); }
// Clearing applies here too: a click action serves one click, and SetInterstitialClickAction must
// be called again for the next.
void ToolAdsManager::OnInterstitialClicked() { CallOnce(_onIntertitialClickCallback); }

// Analytics gets the outcome with a fixed placement name in front, attribution the bare outcome. A
// false flag without an error is reported as cancelled.
void ToolAdsManager::OnInterstitialClosed(bool closed, const std::optional<AdMediation::Error>& error) {
  const Fields fields = OutcomeFields(closed, error);
  SendAnalytics("AdPlacement_Interstitial", WithPlacement("Intersititial", fields));
  Attribution::TrackEvent({Tokens::Interstitial_Android, fields});
  CallOnce(_onInterstitialClosedCallback, closed);
}

void ToolAdsManager::ShowOfferwall() {
  if (_offerwallManager) _offerwallManager->ShowOfferwall();
}

void ToolAdsManager::CheckOfferwallCredits() {
  if (_adsManager) _adsManager->GetOfferWallCredits();
}

// Zero and negative amounts stop here. For 50 credits, listeners receive Paid and 50, and the one
// that owns the purse calls Paid with it.
void ToolAdsManager::OnOfferwallCreditReceived(int ammount) {
  if (ammount > 0) onOfferwallCreditAvaible.Raise({this, &ToolAdsManager::Paid}, ammount);
}

// Reports go out at payment and not at the notice, so credits that no listener accepts are not
// reported as paid. With a 32-bit int, a purse of 2147483600 that is paid 100 ends at 2147483647.
void ToolAdsManager::Paid(VariableBase& currency, int amount) {
  const Fields fields = {{"Placement", "Offerwall"}, {"RewardAmount", std::to_string(amount)}};
  Attribution::TrackEvent({Tokens::Offerwall_AD_Android, fields});
  AnalyticsManager::SendEvents("Ad_Offerwall", {{"RewardAmount", amount}});
  // The amount comes from outside; a purse that would overflow is full instead.
  currency.SetValue(SaturatingAdd(currency.GetValue<int>(), amount));
}

// Stored before the wall is asked to open, so that a notice raised during that call would find
// them.
void ToolAdsManager::LoadSurvey(Action opened, Action closed) {
  if (!_surveyManager) return;
  _onSurveyLoadedCallback = std::move(opened);
  _onSurveyClosedCallback = std::move(closed);
  _surveyManager->ShowSurveyWall();
}

void ToolAdsManager::OnSurveyLoaded() { CallOnce(_onSurveyLoadedCallback); }
void ToolAdsManager::OnSurveyClosed() { CallOnce(_onSurveyClosedCallback); }
