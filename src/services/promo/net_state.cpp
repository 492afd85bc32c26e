/*
 * Turns the outcome of a promo claim into one of two events that any part of the game can listen
 * to. SuccesfullCall checks and decodes the reply and then raises the success event; a reply it
 * can't use goes on to FailedCall, which is also the entry for failed requests. The events live in
 * the run state, so senders and listeners need no reference to each other.
 */
#include "services/promo/net_state.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "framework/web/web_site.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"
#include "platform/utf8.h"

namespace Quenlow::NetPromo {
namespace {

constexpr int kClaimPort = 3979;

struct Listeners {
  Event<const Reward&> succeeded;
  Event<const std::string&> failed;
};

}  // namespace

void RewardBundle::Describe(Type<RewardBundle>& type) {
  type.Field("reward_type", &RewardBundle::reward_type).Field("quantity", &RewardBundle::quantity);
}

void Reward::Describe(Type<Reward>& type) {
  type.Field("slug", &Reward::slug).Field("game", &Reward::game).Field("token", &Reward::token);
  type.Field("status", &Reward::status).Field("created", &Reward::created);
  type.Field("reply", &Reward::reply).Field("bundles", &Reward::bundles);
}

std::string NetState::REWARD_URL() { return WebSite::Url("/api/claim-reward", kClaimPort); }

Event<const Reward&>& NetState::SuccesfullPromoEvent() { return RunState<Listeners>().succeeded; }
Event<const std::string&>& NetState::FailedPromoEvent() { return RunState<Listeners>().failed; }

void NetState::SuccesfullCall(const std::string& response) {
  // The reply is read twice: as loose JSON for the log, and as a typed record for the listeners.
  const std::shared_ptr<Json> logged = ParseJson(response);
  const std::optional<Reward> reward = ReplyRecord<Reward>("the reward service", response);
  // The object check also protects the erase below, which throws on JSON that is not an object. A
  // reply of [] therefore ends as a failure.
  if (!logged || !logged->is_object() || !reward) return FailedCall("The reply is not a reward");
  // Keeps the token out of the log. The record passed to listeners is separate and not altered by
  // this.
  logged->erase("token");
  Log::Info("WWW Succes: {0}", DumpJson(*logged));
  SuccesfullPromoEvent().Raise(*reward);
}

void NetState::FailedCall(const std::string& error) {
  Log::Info("WWW Error: {0}", error);
  FailedPromoEvent().Raise(error);
}

// "Free Gems" becomes "freegems". Tabs and other white space stay.
std::string NetState::SlugKey(std::string_view s) { return TextTools::Replace(Utf8::ToLower(s), " ", ""); }

}  // namespace Quenlow::NetPromo
