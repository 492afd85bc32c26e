/*
 * Runs video ads, interstitials and the offerwall through AdMediation and passes their outcomes to
 * listeners. OnWake asks for the advertising id; StartService, its callback, settles privacy
 * first, then starts the service and two routines. AdMediation's notices come to OnNotice, which
 * raises the matching events. A video is tracked by adPlaying, by awaitingOutcome, which holds
 * until its result is known, and by videoRequests, which tells one video from the next.
 */
#include "services/ads/ads_manager.h"

#include <charconv>

#include "engine/data/describe.h"
#include "platform/attribution.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/analytics/analytics_manager.h"
#include "services/keys/keys_file.h"
#include "services/privacy/ccpa.h"

namespace {

// Waited before the first credit request and before the first readiness poll.
constexpr double kSettleSeconds = 1;
constexpr double kPollSeconds = 5;

void DeclareChildDirected() {
  AdMediation::SetMetaData("is_child_directed", "true");
  AdMediation::SetConsent(false);
  for (const char* key : {"do_not_sell", "NetworkA_AgeRestrictedUser", "NetworkB_COPPA",
                          "NetworkC_ChildDirected", "NetworkC_UnderAge"})
    AdMediation::SetMetaData(key, "true");
}

void ReportRevenue(const AdMediation::Placement& placement) {
  const AttributionEvent::Revenue revenue{static_cast<double>(placement.rewardAmount), placement.rewardName};
  Attribution::TrackEvent({.token = AttributionKeys::KeysFile::Ad_Revenue_Android, .revenue = revenue});
  AnalyticsManager::SendEvents("AdRevenue", {{"Micros", placement.rewardAmount}});
}

}  // namespace

REGISTER_TYPE(AdsManager);

void AdsManager::Describe(Type<AdsManager>& type) { type.Operation("ShowVideo", &AdsManager::ShowVideo); }

void AdsManager::OnWake() {
  using Keys = ::ReroRarededed::KeysFile;
  originalScreenOrientation = Orientation::Current();
  platformAppKey = (Device::IsAndroid() ? Keys::Mediation_AndroidNormal : Keys::Mediation_IOSNormal).Value();
  AdMediation::RequestAdvertisingId(
      Callback<void(const AdMediation::AdvertisingId&)>(this, &AdsManager::StartService));
}

void AdsManager::StartService(const AdMediation::AdvertisingId& id) {
  const bool minor = CCPA::isMinor();
  if (minor)
    DeclareChildDirected();
  else
    AdMediation::SetUserId(id.identifier);
  // For a minor the empty string also overwrites an id stored earlier.
  Preferences::SetString(kAdvertisingIdKey, minor ? "" : id.identifier);

  AdMediation::SetClientSideCallbacks(true);
  AdMediation::SetMetaData("NetworkD_CacheFlag", "IMAGE");
  // Consent or user id and the metadata are set by now, so the service starts with them.
  AdMediation::Start(platformAppKey, {AdMediation::AdUnit::RewardedVideo, AdMediation::AdUnit::Interstitial});
  Start(AskForCredits());
  Start(PollReadiness());
  AdMediation::ValidateIntegration();
}

Routine AdsManager::AskForCredits() {
  co_await RealSeconds(kSettleSeconds);
  GetOfferWallCredits();
}

Routine AdsManager::PollReadiness() {
  co_await Seconds(kSettleSeconds);
  AdMediation::ValidateIntegration();
  while (true) {
    // Announces only the step from not ready to ready. An availability notice does not touch
    // adLastCheckedReady, so listeners may hear of the same ad twice.
    const bool wasReady = std::exchange(adLastCheckedReady, adReady());
    if (adLastCheckedReady && !wasReady) AdAvailable(true);
    co_await Seconds(kPollSeconds);
  }
}

void AdsManager::AdAvailable(bool value) {
  Log::Debug("AdAvailable {}", value);
  onAdAvaible.Raise(value);
}

void AdsManager::OnFixedStep() {
  // An ad may leave the screen turned. It is put back once none is playing, and only on a
  // difference, so that Set is not called at every step.
  if (!adPlaying && Orientation::Current() != originalScreenOrientation)
    Orientation::Set(originalScreenOrientation);
}

void AdsManager::ShowVideo(const std::string& placementName) {
  // Not being ready is an outcome and is raised at once; a call during a video is dropped without
  // one.
  if (!adReady()) return onVideoAdHasEnded.Raise({}, false, std::nullopt);
  if (adPlaying) return;
  // Set before AdMediation is called, so that a notice arriving during the call is not
  // overwritten.
  adPlaying = awaitingOutcome = true;
  videoended = videoclosed = false;
  ++videoRequests;
  AdMediation::ShowVideo(placementName);
}

void AdsManager::ShowOfferwall() {
  if (offerwallReady())
    AdMediation::ShowOfferwall();
  else
    onOfferwallCreditAvaible.Raise(0, false, std::nullopt);
}

void AdsManager::OnNotice(const AdMediation::Notice& notice) {
  using enum AdMediation::Notice::Kind;
  switch (notice.kind) {
    case VideoAvailability:
      return AdAvailable(notice.available);
    case VideoOpened:
      return Log::Debug("Video opened");
    case VideoStarted:
      return Log::Debug("Video started");
    case VideoEnded:
      // The end alone decides nothing; the result comes with the reward, the close or the failure
      // to show.
      videoended = true;
      adPlaying = false;
      return;
    case VideoRewarded:
      return OnRewarded(notice.placement);
    case VideoClosed:
      videoclosed = true;
      adPlaying = false;
      Start(EndUnlessRewarded(videoRequests));
      return;
    case VideoShowFailed:
      return EndWithoutReward(notice.error);

    case InterstitialReady:
      return onInterstitialLoaded.Raise();
    case InterstitialOpened:
      return onInterstitialOpened.Raise();
    case InterstitialShowSucceeded:
      return Log::Debug("Interstitial shown");
    case InterstitialClicked:
      return onInterstitialClicEvent.Raise();
    case InterstitialClosed:
      return onInterstitialClosed.Raise(true, std::nullopt);
    // Listeners for the close also hear of an ad that never opened, as false with the error.
    case InterstitialLoadFailed:
    case InterstitialShowFailed:
      return onInterstitialClosed.Raise(false, notice.error);

    case OfferwallAvailability:
      return Log::Debug("Mediated offerwall available: {}", notice.available);
    case OfferwallOpened:
      return Log::Debug("Mediated offerwall opened");
    case OfferwallCredited:
      return OnCredited(notice.values);
    case OfferwallShowFailed:
    case OfferwallCreditsFailed:
      return onOfferwallCreditAvaible.Raise(0, false, notice.error);
    case OfferwallClosed:
      Start(ReportOfferwallClosed());
      return;
  }
}

// The state is settled first, since a listener may ask for the next video.
void AdsManager::OnRewarded(const AdMediation::Placement& placement) {
  // Clearing adLastCheckedReady lets the next poll announce an ad that is ready by then.
  adLastCheckedReady = adPlaying = awaitingOutcome = false;
  videoended = true;
  Log::Debug("AdFinished");
  if (!onVideoAdHasEnded.HasListeners()) return;
  onVideoAdHasEnded.Raise(placement, true, std::nullopt);
  ReportRevenue(placement);
}

void AdsManager::EndWithoutReward(const MaybeError& error) {
  adPlaying = awaitingOutcome = false;
  onVideoAdHasEnded.Raise({}, false, error);
}

// The reward may follow the close within the same frame.
Routine AdsManager::EndUnlessRewarded(int request) {
  co_await EndOfFrame();
  // If video 3 closes and its reward comes within the frame, awaitingOutcome is false here. If a
  // listener then started video 4, the flag is true again, but 3 is not 4, so the new video is
  // left alone.
  if (awaitingOutcome && request == videoRequests) EndWithoutReward(std::nullopt);
}

void AdsManager::OnCredited(const std::map<std::string, std::string>& values) {
  // from_chars leaves the number alone when it cannot read one, so a missing or unreadable value
  // gives 0, and the credit is still raised as true. "40" gives 40.
  totalCreditRewarded = 0;
  if (const auto credits = values.find("credits"); credits != values.end()) {
    const std::string& text = credits->second;
    std::from_chars(text.data(), text.data() + text.size(), totalCreditRewarded);
  }
  onOfferwallCreditAvaible.Raise(totalCreditRewarded, true, std::nullopt);
}

Routine AdsManager::ReportOfferwallClosed() {
  // A credit noticed in the same frame is raised before this empty one.
  co_await EndOfFrame();
  onOfferwallCreditAvaible.Raise(0, false, std::nullopt);
}
