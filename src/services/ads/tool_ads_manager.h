#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/ads/placement_reward.h"
#include "services/hub/vesk_tool_manager.h"

class AdsManager;
class OfferwallAdapter;
class SurveyWallAdapter;

namespace AdMediation {
struct Error;
struct Placement;
}  // namespace AdMediation
namespace Quenlow::ReroRarededed {
class VariableBase;
}

namespace Quenlow::CentrilizedManager {

// The one door to advertising. It turns the notices of three optional adapters into callbacks that run at
// most once, and reports each outcome to analytics and attribution.
//
//   Vesk::Ads()->ShowVideoAd({this, &Shop::OnVideoEnded}, "TikiStoreRefresh");
class ToolAdsManager : public VeskToolManager {
 public:
  using VideoCallback = Callback<void(const PlacementReward&, bool completed)>;
  using InterstitialCallback = Callback<void(const PlacementReward&)>;
  using ClosedCallback = Callback<void(bool closed)>;
  using PayOperation = Callback<void(ReroRarededed::VariableBase& currency, int amount)>;

  // The global variable that holds the game time of the latest video request.
  static constexpr std::string_view kLastVideoAdShown = "LastVideoAdShown";

  static void Describe(Type<ToolAdsManager>& type);

  void Init() override;
  Handle<::AdsManager> AdsManager() const { return _adsManager; }

  bool IsAdAvaible() const;
  // With no video ready, or while another plays, the callback runs before this returns, not completed.
  void ShowVideoAd(VideoCallback callback, const std::string& placementName);

  bool IsInterstitialAvaible() const;
  // A failure to load or to show reaches `closed` as false.
  void LoadInterstitial(Action loaded, Action shown, ClosedCallback closed);
  // The outcome goes to the callbacks given to LoadInterstitial; this one is never called.
  void ShowInterstitial(InterstitialCallback callback = {});
  void SetInterstitialClickAction(Action callback) { _onIntertitialClickCallback = std::move(callback); }

  void ShowOfferwall();
  void CheckOfferwallCredits();
  void Paid(ReroRarededed::VariableBase& currency, int amount);

  void LoadSurvey(Action opened, Action closed);

  void OnDisable() override;

  Event<bool> onVideoAdAvaible;
  // Nothing is paid until a listener calls the operation.
  Event<PayOperation, int> onOfferwallCreditAvaible;
  Event<bool> onHotSurveyAvailable;
  Event<bool> onSurveyAvailable;
  Event<int> onSurveyRewardReceived;

 private:
  void OnAdStatusChanged(bool status) { onVideoAdAvaible.Raise(status); }
  void OnVideoHasFinished(const AdMediation::Placement& placement, bool completed,
                          const std::optional<AdMediation::Error>& error);
  void OnInterstitialLoaded();
  void OnInterstitialShowed();
  void OnInterstitialClicked();
  void OnInterstitialClosed(bool closed, const std::optional<AdMediation::Error>& error);
  void OnOfferwallCreditReceived(int ammount);
  void OnNormalSurveyStatusChanged(bool status) { onSurveyAvailable.Raise(status); }
  void OnHotSurveyStatusChanged(bool status) { onHotSurveyAvailable.Raise(status); }
  void OnSurveyCreditReceived(int ammount) { onSurveyRewardReceived.Raise(ammount); }
  void OnSurveyLoaded();
  void OnSurveyClosed();

  Handle<::AdsManager> _adsManager;
  Handle<SurveyWallAdapter> _surveyManager;
  Handle<OfferwallAdapter> _offerwallManager;
  Handle<Node> loaderObject;
  VideoCallback _videoEndCallback;
  InterstitialCallback _interstitialCallback;
  Action _onIntertitialClickCallback;
  Action _onInterstitialLoadedCallback;
  Action _onInterstitialShowedCallback;
  ClosedCallback _onInterstitialClosedCallback;
  Action _onSurveyLoadedCallback;
  Action _onSurveyClosedCallback;
  bool itsSubscribed = false;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::ToolAdsManager;
