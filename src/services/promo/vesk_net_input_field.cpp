/*
 * Sorts what the player typed into three kinds and shows the result in the same box. CallPromoCode
 * tries the game's own secrets first, then the QA codes, and sends whatever is left to the web
 * site through VeskNetActions. That answer comes back later through NetState's events, which
 * OnWake subscribes to.
 */
#include "services/promo/vesk_net_input_field.h"

#include "engine/data/describe.h"
#include "engine/ui/text_field.h"
#include "platform/engine_analytics.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/utf8.h"
#include "services/promo/vesk_net_actions.h"

using Quenlow::NetPromo::NetState;

REGISTER_TYPE(VeskNetInputField);

void SecretPassword::Describe(Type<SecretPassword>& type) {
  type.Field("secret", &SecretPassword::secret).Field("roomID", &SecretPassword::roomID);
  type.Field("secretID", &SecretPassword::secretID).Field("itemIDs", &SecretPassword::itemIDs);
  type.Field("answer", &SecretPassword::answer).Shorthand("secret");
}

void VeskNetInputField::Describe(Type<VeskNetInputField>& type) {
  type.Field("secretKeys", &VeskNetInputField::secretKeys)
      .Field("_inputField", &VeskNetInputField::_inputField);
  type.Operation("CallPromoCode", &VeskNetInputField::CallPromoCode);
}

Handle<TextField> VeskNetInputField::inputField() const {
  // Without an assigned field, the one on this component's own node is used.
  return _inputField ? _inputField : GetNode().Get<TextField>();
}

void VeskNetInputField::OnWake() {
  NetState::SuccesfullPromoEvent().Add(this, &VeskNetInputField::OnRewardSuccess);
  NetState::FailedPromoEvent().Add(this, &VeskNetInputField::OnRewardFailed);
}

// Clears the last code or answer each time the box is shown again.
void VeskNetInputField::OnEnable() { inputField()->SetText(""); }

void VeskNetInputField::CallPromoCode() {
  // This comes before the local checks, so without a VeskNetActions even secrets and QA codes are
  // ignored.
  if (!VeskNetActions::instance()) return;
  const std::string code = inputField()->Text();
  if (IsGameSecret()) {
    // The code is reported as typed, not in lower case, so one secret can appear under several
    // event names.
    EngineAnalytics::CustomEvent("Secret:_" + code);
  } else if (IsCheat()) {
    EngineAnalytics::CustomEvent("Cheater", {{"Code", code}});
    inputField()->SetText("Cheater cheater!");
  } else {
    VeskNetActions::instance()->CallPromoCode(code);
  }
}

bool VeskNetInputField::IsGameSecret() const {
  // Both sides are put in lower case, so "OPEN" matches a secret "Open". Spaces still count.
  const std::string typed = Utf8::ToLower(inputField()->Text());
  return std::ranges::any_of(secretKeys,
                             [&](const SecretPassword& key) { return Utf8::ToLower(key.secret) == typed; });
}

bool VeskNetInputField::IsCheat() const {
  // Unlike a secret, a QA code must match exactly, including its case.
  return std::ranges::count(Settings::GetList("promo.qaCodes"), inputField()->Text()) > 0;
}

void VeskNetInputField::OnRewardSuccess(const Quenlow::NetPromo::Reward& reward) {
  Log::Info("Reward: {}", reward.game);
  // The game name is compared exactly, and the site's reply is shown only when it matches.
  inputField()->SetText(reward.game == "Rumbleton" ? reward.reply : "Wrong game!");
}

// The player sees the same text for every failure; NetState::FailedCall has already logged the
// error.
void VeskNetInputField::OnRewardFailed(const std::string&) { inputField()->SetText("u.u"); }
