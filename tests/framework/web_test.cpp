/*
 * Sends real HTTP requests from HttpRequestCore to a loopback server and checks which outcomes
 * reach the caller. The server's handler echoes method, content type and the code field, while
 * callbacks made by Keep collect finished requests as frames are stepped. A last test parses
 * reward replies from text alone, without a server.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "framework/web/http_request_core.h"
#include "framework/web/reward_response.h"
#include "loopback/loopback_server.h"
#include "support/engine_test.h"

using namespace Quenlow::Http;
using namespace std::chrono_literals;

namespace {

class WebRequests : public EngineTest {
 protected:
  HttpRequestCore::RequestCallback Keep() {
    // Stores a copy, so the outcome can be read after the callback returns. The vector has no
    // lock, so callbacks have to arrive on the test's own thread, during Frames.
    return [this](const WebRequest& request) { finished.push_back(request); };
  }
  void RunUntilFinished(size_t count) {
    // Gives up after 10,000 turns of at least 1 ms, so a lost reply fails the test instead of
    // hanging it. The three extra frames let a callback that fires twice show up in the count. A
    // failed ASSERT leaves this helper but not the calling test, where at() then throws instead of
    // reading past the end.
    for (int i = 0; i < 10'000 && finished.size() < count; ++i) {
      std::this_thread::sleep_for(1ms);
      Frames();
    }
    Frames(3);
    ASSERT_EQ(finished.size(), count);
  }

  HttpRequestCore& sender = Node::Create("Web").Add<HttpRequestCore>();
  std::vector<WebRequest> finished;
  std::atomic<int> served = 0;
  std::promise<void> releaseSlow;
  // Declared last because its handler uses the members above: they exist before it starts and
  // outlive it. The 20 second limit lets a held request end even if a test stops before releasing
  // it.
  LoopbackServer server{[this, released = releaseSlow.get_future().share()](LoopbackServer::Request request) {
    ++served;
    if (request.path == "/slow") released.wait_for(20s);
    // Drops parameters such as the multipart boundary. Without a semicolon, find gives npos and
    // the whole type is kept; a GET has an empty type, hence the two spaces in "GET  1".
    const std::string type = request.contentType.substr(0, request.contentType.find(';'));
    return LoopbackServer::Reply{request.method + " " + type + " " + request.fields["code"],
                                 request.path == "/broken" ? 500 : 200};
  }};
};

TEST_F(WebRequests, EachKindReachesTheServerAndEachOutcomeTheCaller) {
  // The temporary server is gone at the end of this statement, which leaves an address where
  // nothing listens.
  const std::string closedPort = LoopbackServer(nullptr).Url();
  sender.HTTPGET(server.Url("/unheard"), nullptr);
  sender.HTTPGET(server.Url("/?code=1"), Keep());
  RunUntilFinished(1);
  sender.HTTPPOST(server.Url("/"), std::vector<MultipartSection>{{"code", "2"}}, Keep());
  RunUntilFinished(2);
  // The value holds characters that form encoding must escape: a raw & would split it into two
  // fields.
  sender.HTTPPOST(server.Url("/broken"), FormFields{{"code", "a&b =ñ"}}, Keep());
  RunUntilFinished(3);
  sender.HTTPPOST(closedPort, FormFields{{"code", "4"}}, Keep());
  RunUntilFinished(4);

  EXPECT_EQ(served, 3);
  EXPECT_EQ(finished.at(0).text, "GET  1");
  EXPECT_TRUE(finished.at(0).isDone && finished.at(0).Succeeded());
  EXPECT_EQ(finished.at(1).text, "POST multipart/form-data 2");
  EXPECT_EQ(finished.at(2).text, "POST application/x-www-form-urlencoded a&b =ñ");
  EXPECT_TRUE(finished.at(2).IsHttpError() && !finished.at(2).IsNetworkError());
  EXPECT_TRUE(finished.at(3).isDone && finished.at(3).IsNetworkError());
  EXPECT_NE(finished.at(3).error, "");
}

TEST_F(WebRequests, ASlowReplyHoldsUpNothingElse) {
  sender.HTTPPOST(server.Url("/slow"), FormFields{{"code", "slow"}}, Keep());
  sender.HTTPPOST(server.Url("/"), FormFields{{"code", "quick"}}, Keep());
  RunUntilFinished(1);
  releaseSlow.set_value();
  RunUntilFinished(2);
  EXPECT_THAT(finished.at(0).text, testing::EndsWith("quick"));
  EXPECT_THAT(finished.at(1).text, testing::EndsWith("slow"));
}

TEST_F(WebRequests, EndWithTheirSender) {
  EXPECT_EQ(HttpRequestCore::Instance(), &sender);
  HttpRequestCore& hidden = Node::Create("Hidden web").Add<HttpRequestCore>();
  hidden.HTTPGET(server.Url("/"), Keep());
  hidden.GetNode().SetActive(false);
  sender.HTTPGET(server.Url("/"), Keep());
  sender.GetNode().Destroy();
  Frames();
  // Waiting for the replies first makes the empty list below mean that they were dropped, not that
  // they were late.
  Http::WaitForReplies(10);
  hidden.GetNode().SetActive(true);
  Frames(3);
  EXPECT_EQ(served, 2);
  EXPECT_TRUE(finished.empty());
  hidden.GetNode().Destroy();
  Frames();
  EXPECT_EQ(HttpRequestCore::Instance(), nullptr);
}

TEST(RewardReply, KeepsMissingTextsAbsentAndRefusesWhatIsNoRecord) {
  const RewardResponse reply =
      RewardResponseParser::ParseData(
          R"({"success":1,"message":"","game":"Zuki","Reply":"x","bundles":[{"quantity":5,"reward_type":"gems"}]})")
          .value();
  EXPECT_EQ(reply.success, 1);
  EXPECT_EQ(reply.message, "");
  EXPECT_EQ(reply.bundles.at(0).quantity, 5);
  EXPECT_EQ(reply.bundles.at(0).reward_type, "gems");
  // The input spells its key "Reply", so this also shows that keys match by case. An absent text
  // differs from the empty message above, which is present.
  EXPECT_FALSE(reply.reply || reply.bundles.at(0).reply);
  // The last three are valid JSON but not objects, and they are refused like the malformed ones.
  for (const char* text : {"", "<html>", "[1]", "7", "null"})
    EXPECT_FALSE(RewardResponseParser::ParseData(text)) << text;
}

}  // namespace
