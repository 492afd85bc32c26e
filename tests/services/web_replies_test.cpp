// A server that answers with something other than it should: each is told of, and costs nothing but the call.
#include <gmock/gmock.h>

#include "framework/web/reward_response.h"
#include "platform/preferences.h"
#include "services/analytics/remote_record.h"
#include "services/crosspromotion/cross_promotion_state.h"
#include "services/promo/net_state.h"
#include "support/engine_test.h"

namespace {

using Quenlow::CrossPromotion::CrossPromotionState;
using Quenlow::NetPromo::NetState;

class WebRepliesTest : public EngineTest {
 protected:
  // Cut short, of other kinds, and random bytes.
  static std::vector<std::string> Damaged(const std::string& good, const std::string& mistyped) {
    return {good.substr(0, good.size() / 2), mistyped, "\x93q\xfa{\x01\"", "", "<html>busy</html>", "null"};
  }
};

TEST_F(WebRepliesTest, AnUnreadableReplyIsToldOfAndChangesNothing) {
  Preferences::SetInt("Kept", 5);
  int failedRewards = 0, failedGames = 0;
  NetState::FailedPromoEvent().Add(this, [&](const std::string&) { ++failedRewards; });
  CrossPromotionState::FailedGameEvent().Add(this, [&](const std::string&) { ++failedGames; });
  const auto reward = Damaged(R"({"slug":"kite","status":1,"bundles":[{"reward_type":"gems","quantity":5}]})",
                              R"({"slug":"kite","bundles":[{"quantity":"five"}]})");
  for (const std::string& text : reward) NetState::SuccesfullCall(text);
  EXPECT_EQ(failedRewards, std::ssize(reward));
  const auto games =
      Damaged(R"({"games":[{"name":"Tide","url":"http://x"}]})", R"({"games":{"name":"Tide"}})");
  for (const std::string& text : games) CrossPromotionState::SuccesfullCall(text);
  EXPECT_EQ(failedGames, std::ssize(games));
  for (const std::string& text : Damaged(R"({"Analytics":{"Kept":"6"}})", "[7]")) ApplyRemoteRecord(text);
  for (const std::string& text :
       Damaged(R"({"success":1,"message":"","bundles":[]})", R"({"success":"yes"})"))
    EXPECT_FALSE(Quenlow::Http::RewardResponseParser::ParseData(text)) << text;
  EXPECT_EQ(Preferences::GetInt("Kept"), 5);
  ExpectError("The reply from the reward service cannot be read");
  ExpectError("The reply from the games service holds no list of games");
  ExpectError("The remote record is no JSON object");
  ExpectError("The reply from the code service");
}

}  // namespace
