#include "platform/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "platform/fresh_run.h"

namespace {

class Web : public FreshRun {
 protected:
  using Request = httplib::Request;
  using Response = httplib::Response;

  Web() {
    server.Get("/hello", [](const Request&, Response& reply) { reply.body = "hello"; });
    server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/hello"); });
    server.Get("/to-file", [](const Request&, Response& reply) { reply.set_redirect("file:///etc/passwd"); });
    server.Get("/huge", [](const Request&, Response& reply) { reply.body.resize(Http::kMaxReplyBytes + 1); });
    server.Post("/form",
                [](const Request& request, Response& reply) { reply.body = request.get_param_value("a b"); });
    server.Post("/upload", [](const Request& request, Response& reply) {
      reply.body = request.get_file_value("save").filename + request.get_file_value("save").content;
    });
    host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~Web() override {
    EndRunState();
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://" + host + path; }

  static HttpResponse Fetch(HttpRequest request) {
    std::vector<HttpResponse> replies;
    Http::Send(request, [&](const HttpResponse& reply) { replies.push_back(reply); });
    Http::WaitForReplies(20);
    EXPECT_TRUE(replies.empty() && Http::IsBusy());
    Http::Poll();
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  httplib::Server server;
  std::thread thread;
  std::string host;
};

TEST_F(Web, CarriesEachKindOfRequest) {
  const std::string binary("\0\xff\r\n", 4);
  EXPECT_EQ(Fetch({.url = Url("/moved")}).text, "hello");
  EXPECT_EQ(Fetch({HttpRequest::Kind::Form, Url("/form"), {{"a b", "ñ&=+ %"}}}).text, "ñ&=+ %");
  EXPECT_EQ(Fetch({HttpRequest::Kind::Multipart, Url("/upload"), {}, {{"save", binary, "s.bin"}}}).text,
            "s.bin" + binary);
  HttpResponse missing = Fetch({.url = Url("/missing")});
  EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError());
}

TEST_F(Web, ReportsWhatItCannotOrMustNotFetchAsANetworkError) {
  const std::string urls[] = {"",
                              "file:///etc/passwd",
                              host + "/hello",
                              "http:///" + host + "/hello",
                              "http://127.0.0.1:1/",
                              Url("/to-file"),
                              Url("/huge")};
  for (const std::string& url : urls) {
    HttpResponse reply = Fetch({.url = url});
    EXPECT_TRUE(reply.IsNetworkError() && reply.text.empty() && !reply.error.empty()) << url;
  }
}

TEST_F(Web, LetsACallbackSendAgainAndTheRunEndMidRequest) {
  int calls = 0;
  Http::Get("", [&](const HttpResponse&) {
    ++calls;
    Http::Get(Url("/hello"), [&](const HttpResponse&) { ++calls; });
  });
  Http::Poll();
  EXPECT_TRUE(Http::IsBusy());
  EndRunState();
  EXPECT_EQ(calls, 1);
}

}  // namespace
