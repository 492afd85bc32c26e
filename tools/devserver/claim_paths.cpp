// Promo codes.

#include "devserver/dev_server.h"

namespace {

DevServer::Reply Claim(DevServer& server, const DevServer::Request& request) {
  const auto code = request.fields.find("reward");
  if (code == request.fields.end()) return {"No code", 400};
  const auto& rewards = server.fixture["rewards"];
  return rewards.contains(code->second) ? DevServer::JsonReply(rewards[code->second]) : DevServer::NotFound();
}

const DevPath kClaim("POST", "/api/claim-reward", Claim);

}  // namespace
