/*
 * Posts a promo code with the device's id and the game's name, then hands the reply text or the
 * error to NetState, which tells the listeners.
 */
#include "services/promo/vesk_net_actions.h"

#include "engine/data/describe.h"
#include "platform/device.h"
#include "platform/run_state.h"
#include "services/crosspromotion/vesk_cross_actions.h"
#include "services/promo/net_state.h"

using Quenlow::Http::HttpRequestCore;
using Quenlow::NetPromo::NetState;

REGISTER_TYPE(VeskNetActions);

Handle<VeskNetActions> VeskNetActions::instance() { return RunState<Handle<VeskNetActions>>(); }

void VeskNetActions::OnWake() {
  // A later component finds the place taken and leaves it alone.
  if (!instance()) RunState<Handle<VeskNetActions>>() = this;
}

void VeskNetActions::CallPromoCode(const std::string& promoCode) {
  if (promoCode.empty()) return;
  const std::string gameName = VeskCrossActions::GameName();
  HttpRequestCore* web = HttpRequestCore::Instance();
  // Here, as with an empty code, the call ends without a request, so neither of NetState's events
  // follows.
  if (gameName.empty() || !web) return;
  const FormFields form{{"uuid", Device::Id()}, {"reward", promoCode}, {"gameName", gameName}};
  web->HTTPPOST(NetState::REWARD_URL(), form, {this, &VeskNetActions::OnPromoLoad});
}

void VeskNetActions::OnPromoLoad(const Quenlow::Http::WebRequest& request) {
  if (request.Succeeded())
    NetState::SuccesfullCall(request.text);
  else
    NetState::FailedCall(request.error);
}
