/*
 * Sends a typed code to two services with one click and applies what each sends back. The claim
 * reply goes through OnSuccess to the listeners while the box exists, and otherwise to a payer
 * fetched at the click. The redeem reply goes to the static OnSuccessNew, which needs no box: it
 * applies variables, runs cheats, and then counts the code in CheatsManager. The two replies are
 * handled independently, so either may come first or fail alone.
 */
#include "cheats/codes/http_password_request.h"

#include <algorithm>

#include "cheats/cheats_manager.h"
#include "cheats/methods/cheat_definitions.h"
#include "cheats/methods/cheat_method_invoker.h"
#include "engine/data/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "framework/save/save_manager.h"
#include "framework/web/http_request_core.h"
#include "framework/web/web_site.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text_tools.h"
#include "platform/utf8.h"

using namespace Quenlow::Http;
using namespace ReroRarededed::Cheats;

namespace {

// An empty list of bundles is a success, and a missing one a refusal.
struct BundleList {
  static void Describe(Type<BundleList>& type) { type.Field("bundles", &BundleList::bundles); }

  std::optional<std::vector<RewardResponseData>> bundles;
};

bool HasBundles(const WebRequest& request) {
  const auto list = FromJson<BundleList>(request.text);
  return list && list->bundles;
}

std::optional<RewardResponse> ReadClaim(const WebRequest& request) {
  return request.Succeeded() ? RewardResponseParser::ParseData(request.text) : std::nullopt;
}

}  // namespace

void HttpPasswordRequest::Describe(Type<HttpPasswordRequest>& type) {
  type.Field("_acceptButton", &HttpPasswordRequest::_acceptButton);
  type.Field("_inputField", &HttpPasswordRequest::_inputField);
}

REGISTER_TYPE(HttpPasswordRequest);

std::string HttpPasswordRequest::RewardsURL() {
  return WebSite::ServiceUrl("codeBox.claimHost", "/api/claimV2/");
}

std::string HttpPasswordRequest::RewardsNewURL() {
  return WebSite::ServiceUrl("codeBox.redeemHost", "/api/survey/public/Redeem");
}

void HttpPasswordRequest::OnWake() { _acceptButton->onClick.Add(this, &HttpPasswordRequest::OnButtonClick); }

void HttpPasswordRequest::OnButtonClick() {
  HttpRequestCore* sender = HttpRequestCore::Instance();
  // Lower case makes "Pearl" and "pearl" one code, both for the services and for the local count.
  const std::string code = Utf8::ToLower(_inputField->Text());
  if (!sender || code.empty()) return;

  // The services count a code as spent, so the replies belong to the sender, which outlives this box.
  const auto onClaim = [box = Handle<HttpPasswordRequest>(this),
                        pay = PayerWithoutBox()](const WebRequest& request) {
    if (box) return box->OnSuccess(request);
    if (const auto reply = ReadClaim(request); reply && HasBundles(request)) pay(*reply);
  };
  const FormFields claim{
      {"uuid", Device::Id()}, {"reward", TextTools::UrlEscape(code)}, {"gameName", "Zuki"}};
  sender->HTTPPOST(RewardsURL(), claim, {sender, onClaim});

  FormFields redeem;
  if (Preferences::GetInt(CheatsManager::kRegisteredKey) == 1)
    redeem.emplace_back("deviceUniqueIdentifier", Device::Id());
  redeem.emplace_back("key", code);
  // This is the count before the present attempt, as AddCheatUses runs only after a good reply:
  // the first attempt sends 0, and the one after a success sends 1.
  redeem.emplace_back("localRedeemCounter", std::to_string(CheatsManager::GetCheatUses(code)));
  sender->HTTPPOST(RewardsNewURL(), redeem,
                   {sender, [code](const WebRequest& request) { OnSuccessNew(request, code); }});
}

void HttpPasswordRequest::OnSuccess(const WebRequest& request) {
  // A failed call or an unreadable reply raises neither event. A readable reply without a list of
  // bundles raises OnFailCheat.
  if (const auto reply = ReadClaim(request))
    (HasBundles(request) ? OnSuccessCheat : OnFailCheat).Raise(*reply);
}

void HttpPasswordRequest::OnSuccessNew(const WebRequest& request, const std::string& code) {
  if (!request.Succeeded()) return;
  const auto reply = ReplyRecord<CheatDefinition::CheatResponse>("the code service", request.text);
  if (!reply || reply->success != 1 || reply->message.empty()) return;
  // The payload is JSON within JSON: the first message holds a text that is parsed in its turn.
  // Every return up to this point leaves the variables untouched and the code uncounted.
  const auto payload = ReplyRecord<CheatDefinition::cheat>("the code service", reply->message.front().json);
  if (!payload) return;

  SaveManager::VariablesAssimilation(payload->Variables);
  for (const CheatMethodInvokeInfo& record : payload->Methods) {
    // Each cheat has its own try, so one that throws is logged and the rest still run. The code is
    // counted even then.
    try {
      CheatMethodInvoker::Invoke(record);
    } catch (const std::exception& problem) {
      Log::Warning("Skipped the server cheat {}: {}", record.MethodGUID(), problem.what());
    }
  }
  if (CheatsManager* manager = CheatsManager::Instance()) manager->AddCheatUses(code);
}

bool PasswordsControllerBase::IsCheat(const std::string& code) const {
  // The comparison is exact, so `code` must be in the same case as the entries. An empty list
  // matches nothing.
  return std::ranges::find(cheats, code) != cheats.end();
}
