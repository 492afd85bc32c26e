#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "platform/ad_mediation.h"
#include "platform/screen_orientation.h"

// The adapter to the ad mediation service. It starts the service as the player's age allows, and turns its
// notices into events for ToolAdsManager. Every video request that it accepts is ended by onVideoAdHasEnded.
class AdsManager : public Component, private AdMediation::Listener {
 public:
  using MaybeError = std::optional<AdMediation::Error>;

  static constexpr std::string_view kAdvertisingIdKey = "ADID";

  static void Describe(Type<AdsManager>& type);

  bool adReady() const { return AdMediation::IsVideoAvailable(); }
  bool interstitialReady() const { return AdMediation::IsInterstitialReady(); }
  bool offerwallReady() const { return AdMediation::IsOfferwallAvailable(); }
  // From an accepted request until its outcome, which may come after the video has stopped.
  bool IsAwaitingOutcome() const { return awaitingOutcome; }

  void ShowVideo(const std::string& placementName);
  void LoadInterstitial() { AdMediation::LoadInterstitial(); }
  void ShowInsterstitial() { AdMediation::ShowInterstitial(); }
  void GetOfferWallCredits() { AdMediation::RequestOfferwallCredits(); }
  void ShowOfferwall();

  void OnWake() override;
  void OnEnable() override { AdMediation::Subscribe(*this); }
  void OnUpdate() override { AdMediation::Deliver(); }
  void OnFixedStep() override;
  void OnPause(bool paused) override { AdMediation::SetPaused(paused); }
  void OnDisable() override { AdMediation::Unsubscribe(*this); }

  Event<int, bool, const MaybeError&> onOfferwallCreditAvaible;
  Event<bool> onAdAvaible;
  Event<const AdMediation::Placement&, bool, const MaybeError&> onVideoAdHasEnded;
  Event<bool, const MaybeError&> onInterstitialClosed;
  Event<> onInterstitialLoaded;
  Event<> onInterstitialOpened;
  Event<> onInterstitialClicEvent;
  // Never raised.
  Event<> onRewardedClosed;

 private:
  void StartService(const AdMediation::AdvertisingId& id);
  Routine AskForCredits();
  Routine PollReadiness();
  void AdAvailable(bool value);

  void OnNotice(const AdMediation::Notice& notice) override;
  void OnRewarded(const AdMediation::Placement& placement);
  void EndWithoutReward(const MaybeError& error);
  Routine EndUnlessRewarded(int request);
  void OnCredited(const std::map<std::string, std::string>& values);
  Routine ReportOfferwallClosed();

  bool adLastCheckedReady = false;
  int totalCreditRewarded = 0;
  bool videoended = false;
  bool videoclosed = false;
  bool adPlaying = false;
  bool awaitingOutcome = false;
  int videoRequests = 0;
  std::string platformAppKey;
  ScreenOrientation originalScreenOrientation = ScreenOrientation::Portrait;
};
