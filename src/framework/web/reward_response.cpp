/*
 * Describes the fields of a reward reply by name and turns the service's text into such a record,
 * after a check that the text opens an object at all.
 */
#include "framework/web/reward_response.h"

#include "engine/data/record_json.h"
#include "platform/log.h"
#include "platform/text_tools.h"

namespace Quenlow::Http {

void RewardResponseData::Describe(Type<RewardResponseData>& type) {
  type.Field("reply", &RewardResponseData::reply).Field("quantity", &RewardResponseData::quantity);
  type.Field("reward_type", &RewardResponseData::reward_type);
  type.Field("reward_name", &RewardResponseData::reward_name);
}

void RewardResponse::Describe(Type<RewardResponse>& type) {
  type.Field("success", &RewardResponse::success).Field("reply", &RewardResponse::reply);
  type.Field("message", &RewardResponse::message).Field("game", &RewardResponse::game);
  type.Field("bundles", &RewardResponse::bundles);
}

std::optional<RewardResponse> RewardResponseParser::ParseData(std::string_view data) {
  // Read as a record, a bare null would pass for an empty reply.
  if (!TextTools::Trim(data).starts_with('{')) {
    // The precision cuts the quoted text to 80 characters, so a whole error page in place of a
    // record does not flood the log.
    Log::Error("The reply from the code service is no record: {:.80}", data);
    return std::nullopt;
  }
  return ReplyRecord<RewardResponse>("the code service", data);
}

}  // namespace Quenlow::Http
