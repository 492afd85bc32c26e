/*
 * Plays an offerwall for one run: calls are logged, and their answers are notices that wait in a
 * queue for Deliver. Connect has to succeed before there are placements, content or a balance.
 * ShowContent opens the page that TakeOffer and Close then act on. What the offer pays is added to
 * both `balance` and `unreported`, and the next RequestBalance tells of the two.
 */
#include "platform/run_state.h"
#include "platform/settings.h"
#include "platform/standins/notice_queue.h"
#include "platform/standins/offerwall_stand_in.h"
#include "platform/standins/service_log.h"

namespace {

using Kind = Offerwall::Notice::Kind;
using OfferwallStandIn::Post;

struct Wall {
  NoticeQueue<Offerwall::Notice> notices;
  std::optional<Offerwall::Placement> open;
  bool connected = false;
  // Stays set when the page closes, so opening it again does not bring the offer back.
  bool offerTaken = false;
  int balance = 0;
  // The part of `balance` that no CurrencyEarned notice has told of yet.
  int unreported = 0;
};

Wall& State() { return RunState<Wall>(); }

void Record(std::string_view call, const ServiceLog::Args& args = ServiceLog::Args::object()) {
  ServiceLog::Record("offerwall", call, args);
}

}  // namespace

void Offerwall::Subscribe(Listener& listener) { State().notices.Subscribe(listener); }

void Offerwall::Unsubscribe(Listener& listener) {
  if (auto* state = RunStateIfAny<Wall>()) state->notices.Unsubscribe(listener);
}

void Offerwall::Deliver() { State().notices.Deliver(); }

void Offerwall::Connect() {
  Record("Connect");
  // Read at each Connect, so a later call can also end the connection. A refused one posts no
  // notice.
  State().connected = Settings::GetBool("offerwall.connects", true);
  if (IsConnected()) Post({Kind::Connected});
}

bool Offerwall::IsConnected() { return State().connected; }

std::optional<Offerwall::Placement> Offerwall::CreatePlacement(std::string_view name) {
  Record("CreatePlacement", {{"placement", name}});
  if (!IsConnected()) return std::nullopt;
  return Placement{std::string(name)};
}

void Offerwall::RequestContent(const Placement& placement) {
  Record("RequestContent", {{"placement", placement.name}});
  if (Settings::GetBool("offerwall.failing"))
    return Post(
        {.kind = Kind::RequestFailed, .placement = placement, .reason = "The page could not be loaded"});
  // RequestSucceeded says only that the request was answered. ContentReady follows if there is a
  // page to show, and stays away when `offerwall.ready` is off.
  Post({Kind::RequestSucceeded, placement});
  if (IsContentAvailable(placement)) Post({Kind::ContentReady, placement});
}

bool Offerwall::IsContentAvailable(const Placement&) {
  return IsConnected() && Settings::GetBool("offerwall.ready", true);
}

void Offerwall::ShowContent(const Placement& placement) {
  Record("ShowContent", {{"placement", placement.name}});
  State().open = placement;
  Post({Kind::ContentShown, placement});
}

void Offerwall::CompleteActionRequest(std::string_view requestId) {
  Record("CompleteActionRequest", {{"request", requestId}});
}

void Offerwall::RequestBalance() {
  Record("RequestBalance");
  if (!IsConnected()) return Post({.kind = Kind::BalanceFailed, .reason = "Not connected"});
  const std::string currency = Settings::GetString("offerwall.currency");
  Post({.kind = Kind::Balance, .currency = currency, .amount = State().balance});
  // Resetting to 0 tells of each earning once. After an offer of 50, the first request posts
  // Balance 50 and CurrencyEarned 50, and the second posts only Balance 50.
  if (const int earned = std::exchange(State().unreported, 0))
    Post({.kind = Kind::CurrencyEarned, .currency = currency, .amount = earned});
}

bool OfferwallStandIn::IsOpen() { return State().open.has_value(); }
int OfferwallStandIn::OfferAmount() { return Settings::GetInt("offerwall.amount"); }
bool OfferwallStandIn::IsOfferTaken() { return State().offerTaken; }

void OfferwallStandIn::TakeOffer() {
  Wall& wall = State();
  // The order matters: with no page open the test stops before the exchange, so the offer is not
  // used up. With one open, the exchange marks it taken, and a second call ends here.
  if (!wall.open || std::exchange(wall.offerTaken, true)) return;
  Record("OfferTaken", {{"amount", OfferAmount()}});
  wall.balance += OfferAmount();
  wall.unreported += OfferAmount();
  // It counts as a video offer, since only those make the game ask for its balance when the page closes.
  Post({Kind::VideoStarted});
  Post({Kind::VideoCompleted});
}

void OfferwallStandIn::Close() {
  // Emptied before the notice is posted, so closing twice gives one dismissal.
  const auto placement = std::exchange(State().open, std::nullopt);
  if (!placement) return;
  Record("Closed");
  Post({Kind::ContentDismissed, *placement});
}

void OfferwallStandIn::Post(Offerwall::Notice notice) { State().notices.Post(std::move(notice)); }
