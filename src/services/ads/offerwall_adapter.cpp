/*
 * Drives the offerwall by requests whose answers come back later as notices. ShowOfferwall only
 * asks for content; the wall opens when OnUpdate delivers RequestSucceeded to OnNotice. Balances
 * are saved to the preferences, while earned credits go out through the event for others to pay.
 */
#include "services/ads/offerwall_adapter.h"

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

namespace {

// A request can succeed and still bring no content, so availability is asked first. Content for a
// placement other than kPlacementName is left unshown.
void ShowIfAvailable(const Offerwall::Placement& placement) {
  if (!Offerwall::IsContentAvailable(placement))
    Log::Debug("No offerwall content for {}", placement.name);
  else if (placement.name == OfferwallAdapter::kPlacementName)
    Offerwall::ShowContent(placement);
}

}  // namespace

REGISTER_TYPE(OfferwallAdapter);

void OfferwallAdapter::Describe(Type<OfferwallAdapter>& type) {
  type.Operation("ShowOfferwall", &OfferwallAdapter::ShowOfferwall);
}

// Each load of the scene brings another, and two would both answer every notice.
void OfferwallAdapter::OnWake() {
  // The newest adapter takes the shared handle and the old node goes. The flag is carried over,
  // since the wall may be dismissed after the change and ContentDismissed depends on it.
  if (const auto earlier = std::exchange(RunState<Handle<OfferwallAdapter>>(), this)) {
    videoCompleted = earlier->videoCompleted;
    earlier->GetNode().Destroy();
  }
  World::KeepAcrossScenes(GetNode());
}

// Subscribed before connecting, so that the Connected notice has a listener. An adapter from a
// later scene load may find the connection already made.
void OfferwallAdapter::OnFirstFrame() {
  Offerwall::Subscribe(*this);
  if (!Offerwall::IsConnected()) Offerwall::Connect();
}

void OfferwallAdapter::OnFocus(bool focused) {
  if (focused) Offerwall::RequestBalance();
}

void OfferwallAdapter::ShowOfferwall() {
  if (offerwallPlacement) {
    Log::Debug("OPEN OFFERWALL 1");
  } else {
    // A failed creation leaves the optional empty, so the next call tries again.
    offerwallPlacement = Offerwall::CreatePlacement(kPlacementName);
    if (!offerwallPlacement) return Log::Info("CANT CONNECT TO OFFERWALL");
    Log::Debug("OPEN OFFERWALL 2");
  }
  Offerwall::RequestContent(*offerwallPlacement);
}

void OfferwallAdapter::OnNotice(const Offerwall::Notice& notice) {
  using enum Offerwall::Notice::Kind;
  switch (notice.kind) {
    case Connected:
      Log::Debug("Connect Success");
      return Offerwall::RequestBalance();

    case RequestSucceeded:
      return ShowIfAvailable(notice.placement);
    case RequestFailed:
      return Log::Info("The offerwall request for {} failed: {}", notice.placement.name, notice.reason);
    case ContentReady:
      return Log::Debug("Offerwall content ready for {}", notice.placement.name);
    case ContentShown:
      return Log::Debug("Offerwall content shown for {}", notice.placement.name);
    case ContentDismissed:
      // The flag tells how the latest video stood: a start or a failure clears it, a completion
      // sets it.
      if (videoCompleted) Offerwall::RequestBalance();
      return;
    case PurchaseRequested:
    case RewardRequested:
      Log::Debug("Offerwall action request {}", notice.requestId);
      return Offerwall::CompleteActionRequest(notice.requestId);

    case CurrencyAwarded:
    case CurrencySpent:
      return Log::Debug("Offerwall balance changed to {} {}", notice.amount, notice.currency);
    case AwardFailed:
    case SpendFailed:
    case BalanceFailed:
      return Log::Info("An offerwall currency request failed: {}", notice.reason);
    case Balance:
      Log::Debug("Offerwall balance: {} {}", notice.amount, notice.currency);
      return Preferences::SetInt(kBalanceKey, notice.amount);
    case CurrencyEarned:
      Log::Debug("Earned on the offerwall: {} {}", notice.amount, notice.currency);
      // CurrencyEarned is the one kind that raises the event; award and balance notices must not,
      // or listeners would be offered sums that were not newly earned.
      return onOfferwallCreditAvaible.Raise(notice.amount);

    case VideoStarted:
    case VideoFailed:
    case VideoCompleted:
      videoCompleted = notice.kind == VideoCompleted;
      return;
  }
}
