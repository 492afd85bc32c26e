// Promo codes, and the two services behind the code box. No code is ever used up.

#include "devserver/dev_server.h"
#include "platform/text_tools.h"

namespace {

// A form without the field is answered with 400, an unknown code with 404. The code is looked up
// before it is read, because reading a missing key through a const reference is undefined.
DevServer::Reply Claim(DevServer& server, const DevServer::Request& request) {
  const auto code = request.fields.find("reward");
  if (code == request.fields.end()) return {"No code", 400};
  const auto& rewards = server.fixture["rewards"];
  return rewards.contains(code->second) ? DevServer::JsonReply(rewards[code->second]) : DevServer::NotFound();
}

DevServer::Reply ClaimBundles(DevServer& server, const DevServer::Request& request) {
  const auto field = request.fields.find("reward");
  if (field == request.fields.end()) return {"No code", 400};
  // The game escapes it once more than the form needs.
  const std::string code = TextTools::UrlUnescape(field->second);
  const auto& claims = server.fixture["claims"];
  // A code under "claims" answers with its stored JSON. One that only "redeems" knows gets
  // "Done.", and its content has to be fetched through Redeem. An unknown code differs only in the
  // message, as the status is 200 here too.
  if (claims.contains(code)) return DevServer::JsonReply(claims[code]);
  return DevServer::JsonReply(
      {{"message", server.fixture["redeems"].contains(code) ? "Done." : "No such code."}});
}

DevServer::Reply Redeem(DevServer& server, const DevServer::Request& request) {
  const auto code = request.fields.find("key");
  if (code == request.fields.end()) return {"No code", 400};
  const auto& redeems = server.fixture["redeems"];
  auto messages = nlohmann::ordered_json::array();
  // The content travels as a string inside the JSON, so the receiver must parse twice: {"a":1} is
  // sent as "{\"a\":1}". An unknown code gives success 0 and an empty list.
  if (redeems.contains(code->second)) messages.push_back({{"json", redeems[code->second].dump()}});
  return DevServer::JsonReply({{"success", messages.empty() ? 0 : 1}, {"message", messages}});
}

const DevPath kClaimBundles("POST", "/api/claimV2/", ClaimBundles);
const DevPath kRedeem("POST", "/api/survey/public/Redeem", Redeem);
const DevPath kClaim("POST", "/api/claim-reward", Claim);

}  // namespace
