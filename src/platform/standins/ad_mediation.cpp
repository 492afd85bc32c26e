/*
 * Plays the part of an ad service for one run: calls are logged, checked against the settings and
 * answered with notices. The notices wait in a queue until Deliver hands them out, so a call
 * returns before its answer arrives. Start has to come before an advert can load or show. One
 * advert at a time sits in `showing`, where Advance ages it and Close takes it away and posts what
 * it earned.
 */
#include "platform/device.h"
#include "platform/run_state.h"
#include "platform/settings.h"
#include "platform/standins/ad_stand_in.h"
#include "platform/standins/notice_queue.h"
#include "platform/standins/service_log.h"

namespace {

using AdMediation::AdUnit;
using Kind = AdMediation::Notice::Kind;

struct Mediation {
  NoticeQueue<AdMediation::Notice> notices;
  std::vector<std::function<void(const AdMediation::AdvertisingId&)>> idRequests;
  // Set by a successful show and emptied by Close; while it holds an advert, CanShow refuses
  // another.
  std::optional<AdStandIn::Advert> showing;
  bool started = false;
  bool interstitialLoaded = false;
};

Mediation& State() { return RunState<Mediation>(); }

void Record(std::string_view call, const ServiceLog::Args& args = ServiceLog::Args::object()) {
  ServiceLog::Record("ads", call, args);
}

void Tell(std::initializer_list<Kind> kinds) {
  for (Kind kind : kinds) AdStandIn::Post({kind});
}

void Fail(Kind kind, std::string description) {
  AdStandIn::Post({.kind = kind, .error = {1, std::move(description)}});
}

// The setting is read at each call, so changing `ads.ready` during a run takes effect at once.
bool HasAdverts() { return State().started && Settings::GetBool("ads.ready", true); }
bool CanShow() { return HasAdverts() && !State().showing && !Settings::GetBool("ads.failing"); }

// A placement without a reward of its own takes both values from `ads.otherPlacements`, even if it
// has its own amount. For "daily", `ads.placements.daily.reward` decides which of the two entries
// is read.
AdMediation::Placement PlacementNamed(std::string_view name) {
  const std::string own = "ads.placements." + std::string(name);
  const std::string entry = Settings::Has(own + ".reward") ? own : "ads.otherPlacements";
  return {std::string(name), Settings::GetString(entry + ".reward"), Settings::GetInt(entry + ".amount")};
}

}  // namespace

void AdMediation::Subscribe(Listener& listener) { State().notices.Subscribe(listener); }

void AdMediation::Unsubscribe(Listener& listener) {
  // With no state there is no subscription to remove, so this does not ask for one to be made.
  if (auto* state = RunStateIfAny<Mediation>()) state->notices.Unsubscribe(listener);
}

void AdMediation::Deliver() {
  // The list is emptied before the first answer runs, so a request made from inside an answer
  // waits for the next Deliver and cannot disturb this loop.
  for (const auto& answer : std::exchange(State().idRequests, {}))
    answer({Settings::GetString("ads.advertisingId", Device::Id()), true, ""});
  State().notices.Deliver();
}

void AdMediation::RequestAdvertisingId(std::function<void(const AdvertisingId&)> answer) {
  Record("RequestAdvertisingId");
  State().idRequests.push_back(std::move(answer));
}

void AdMediation::SetMetaData(std::string_view key, std::string_view value) {
  Record("SetMetaData", {{"key", key}, {"value", value}});
}

void AdMediation::SetConsent(bool consent) { Record("SetConsent", {{"consent", consent}}); }
void AdMediation::SetUserId(std::string_view id) { Record("SetUserId", {{"id", id}}); }
void AdMediation::SetClientSideCallbacks(bool on) { Record("SetClientSideCallbacks", {{"on", on}}); }
void AdMediation::ValidateIntegration() { Record("ValidateIntegration"); }
void AdMediation::SetPaused(bool paused) { Record("SetPaused", {{"paused", paused}}); }

void AdMediation::Start(std::string_view appKey, const std::vector<AdUnit>& units) {
  std::vector<std::string> names;
  names.reserve(units.size());
  for (AdUnit unit : units) names.push_back(unit == AdUnit::RewardedVideo ? "RewardedVideo" : "Interstitial");
  Record("Start", {{"appKey", appKey}, {"units", names}});
  // Set before the notice is built, because IsVideoAvailable reads it. The notice is posted even
  // when the answer is false.
  State().started = true;
  AdStandIn::Post({.kind = Kind::VideoAvailability, .available = IsVideoAvailable()});
}

bool AdMediation::IsVideoAvailable() { return HasAdverts(); }

void AdMediation::ShowVideo(std::string_view placementName) {
  Record("ShowVideo", {{"placement", placementName}});
  if (!CanShow()) return Fail(Kind::VideoShowFailed, "The video could not be shown");
  // `elapsed` keeps its default of 0, so with the fallback length the video has ended once Advance
  // has added 5 seconds.
  State().showing = {AdUnit::RewardedVideo, PlacementNamed(placementName),
                     Settings::GetDouble("ads.videoSeconds", 5)};
  Tell({Kind::VideoOpened, Kind::VideoStarted});
}

bool AdMediation::IsInterstitialReady() { return State().interstitialLoaded; }

void AdMediation::LoadInterstitial() {
  Record("LoadInterstitial");
  if (!HasAdverts()) return Fail(Kind::InterstitialLoadFailed, "There is no interstitial to load");
  // Loading is allowed while another advert is on show; only showing has to wait.
  State().interstitialLoaded = true;
  Tell({Kind::InterstitialReady});
}

void AdMediation::ShowInterstitial() {
  Record("ShowInterstitial");
  // The loaded interstitial is used up even if the show then fails, so another LoadInterstitial
  // has to come before the next try.
  const bool loaded = std::exchange(State().interstitialLoaded, false);
  if (!loaded || !CanShow()) return Fail(Kind::InterstitialShowFailed, "The interstitial could not be shown");
  State().showing = {AdUnit::Interstitial, {}, Settings::GetDouble("ads.interstitialSeconds", 3)};
  Tell({Kind::InterstitialOpened, Kind::InterstitialShowSucceeded});
}

// The offers are all on the offerwall service's page; this one has none.
bool AdMediation::IsOfferwallAvailable() { return false; }

void AdMediation::ShowOfferwall() {
  Record("ShowOfferwall");
  Fail(Kind::OfferwallShowFailed, "There are no offers");
}

void AdMediation::RequestOfferwallCredits() {
  Record("RequestOfferwallCredits");
  AdStandIn::Post({.kind = Kind::OfferwallCredited, .values = {{"credits", "0"}}});
}

const std::optional<AdStandIn::Advert>& AdStandIn::Showing() { return State().showing; }

void AdStandIn::Advance(double seconds) {
  // Stops at the length: at 4.9 of 5 seconds, a step of 0.5 gives 5 and not 5.4, which is enough
  // for HasEnded. With no advert on show the time is ignored.
  if (auto& advert = State().showing) advert->elapsed = std::min(advert->elapsed + seconds, advert->length);
}

void AdStandIn::Click() {
  if (!Showing()) return;
  Record("Clicked");
  // A click on a video is logged but gives no notice.
  if (Showing()->unit == AdUnit::Interstitial) Tell({Kind::InterstitialClicked});
}

// The reward waits for the close, so that the game does not carry on behind the advert.
void AdStandIn::Close() {
  // Takes the advert out before anything is posted, so a second Close finds nothing and cannot pay
  // twice.
  const auto advert = std::exchange(State().showing, std::nullopt);
  if (!advert) return;
  Record("Closed", {{"placement", advert->placement.placementName}, {"watched", advert->HasEnded()}});
  if (advert->unit == AdUnit::Interstitial) return Tell({Kind::InterstitialClosed});
  // A video left early, say at 3 of 5 seconds, gives only VideoClosed, with neither VideoEnded nor
  // a reward.
  if (!advert->HasEnded()) return Tell({Kind::VideoClosed});
  Tell({Kind::VideoEnded, Kind::VideoClosed});
  Post({.kind = Kind::VideoRewarded, .placement = advert->placement});
}

void AdStandIn::Post(AdMediation::Notice notice) { State().notices.Post(std::move(notice)); }
