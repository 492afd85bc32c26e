/*
 * Runs the HTTP client against servers inside the test process: an httplib server on a loopback
 * port, and a bare listening socket that stays mute. Requests go out through Http::Send, Get or
 * PostForm, and their callbacks run when the test calls Http::Poll, so the tests can check both
 * what arrives and when. The SharedLibrary tests cover the loading underneath, including a library
 * that cannot be found. Both fixtures build on FreshRun, so settings and the choice of library do
 * not leak from one test into the next.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

#include "platform/fresh_run.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/shared_library.h"

namespace {

class Web : public FreshRun {
 protected:
  using Request = httplib::Request;
  using Response = httplib::Response;

  // The routes are set up before the thread starts, and the constructor returns only once the
  // server is running, so the first request of a test already finds someone to answer it.
  Web() {
    server.Get("/hello", [](const Request&, Response& reply) { reply.body = "hello"; });
    server.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/hello"); });
    server.Get("/to-file", [](const Request&, Response& reply) { reply.set_redirect("file:///etc/passwd"); });
    // One byte over the cap, so the client has to turn down a reply whose transfer is otherwise in
    // order.
    server.Get("/huge", [](const Request&, Response& reply) { reply.body.resize(Http::kMaxReplyBytes + 1); });
    // The field name has a space in it, so the answer is right only if names are escaped as well
    // as values.
    server.Post("/form",
                [](const Request& request, Response& reply) { reply.body = request.get_param_value("a b"); });
    // File name and content come back joined, so one comparison covers both.
    server.Post("/upload", [](const Request& request, Response& reply) {
      reply.body = request.get_file_value("save").filename + request.get_file_value("save").content;
    });
    // The system picks a free port, so test programs running side by side do not collide.
    host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~Web() override {
    // The order matters: the client's requests end while the server still stands, stop() makes
    // listen_after_bind return, and only then can join() finish. Destroying a thread that was not
    // joined would terminate the process.
    EndRunState();
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://" + host + path; }

  // Sends one request and returns its one reply, checking the hand-over on the way. After the wait
  // the reply must still be undelivered and the client busy; a single Poll then runs the callback
  // and leaves the client idle.
  static HttpResponse Fetch(const HttpRequest& request) {
    std::vector<HttpResponse> replies;
    Http::Send(request, [&](const HttpResponse& reply) { replies.push_back(reply); });
    Http::WaitForReplies(20);
    EXPECT_TRUE(replies.empty() && Http::IsBusy());
    Http::Poll();
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_EQ(replies.size(), 1u);
    // If no reply came, at() throws and the test fails here, where an index would read past the
    // end.
    return replies.at(0);
  }

  httplib::Server server;
  std::thread thread;
  std::string host;
};

TEST_F(Web, CarriesEachKindOfRequest) {
  // The length is given because the first byte is zero, where a C string would end.
  const std::string binary("\0\xff\r\n", 4);
  EXPECT_EQ(Fetch({.url = Url("/moved")}).text, "hello");
  EXPECT_EQ(Fetch({HttpRequest::Kind::Form, Url("/form"), {{"a b", "ñ&=+ %"}}}).text, "ñ&=+ %");
  EXPECT_EQ(Fetch({HttpRequest::Kind::Multipart, Url("/upload"), {}, {{"save", binary, "s.bin"}}}).text,
            "s.bin" + binary);
  // A 404 is still an answer from the server, so it counts as an HTTP error and not as a network
  // error.
  HttpResponse missing = Fetch({.url = Url("/missing")});
  EXPECT_TRUE(missing.IsHttpError() && !missing.IsNetworkError());
}

TEST_F(Web, ReportsWhatItCannotOrMustNotFetchAsANetworkError) {
  // The last two begin as permitted addresses and fail later, one at the redirect to a local file
  // and one by the size of the reply. Checking the first address alone would let both through.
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

// The library is loaded with the first request, so a machine without it starts and plays, and only the web
// fails, saying why.
TEST_F(Web, FailsEveryRequestAndSaysWhyWithoutTheLibrary) {
  std::vector<std::string> errors;
  Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // This has to come before the first request of the run, which is what loads the library.
  Http::UseLibrary("libzukiholm-missing.so.1");
  // Two requests but one logged error: each reply carries the reason, while the log is told once.
  for (int request = 0; request < 2; ++request) {
    const HttpResponse reply = Fetch({.url = Url("/hello")});
    EXPECT_TRUE(reply.IsNetworkError() && reply.text.empty());
    EXPECT_THAT(reply.error, testing::HasSubstr("libzukiholm-missing.so.1"));
  }
  // The listener refers to a local vector, so it is taken off before that goes out of scope.
  Log::SetListener(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("libzukiholm-missing.so.1"));

  // The next run tries again, and with the real library gets through.
  EndRunState();
  EXPECT_EQ(Fetch({.url = Url("/hello")}).text, "hello");
}

TEST(SharedLibrary, NamesWhatIsMissing) {
  EXPECT_THAT([] { SharedLibrary("libzukiholm-missing.so.1"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("libzukiholm-missing.so.1")));
  const SharedLibrary web("libcurl.so.4");
  // The type given is not the function's real one, which does no harm as the pointer is only
  // compared and not called.
  EXPECT_NE(web.Find<void()>("curl_easy_init"), nullptr);
  EXPECT_THAT([&] { web.Find<void()>("curl_no_such_call"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("curl_no_such_call")));
}

struct MissingCalls {
  SharedLibrary library{"libzukiholm-missing.so.1"};
};

// Counts how often it is constructed. The counter is atomic because two threads constructing it at
// once is the very thing the test looks for.
struct CountedCalls {
  CountedCalls() { ++made; }
  static inline std::atomic<int> made = 0;
  SharedLibrary library{"libcurl.so.4"};
};

TEST(SharedLibrary, ATableOfCallsIsMadeOnceWhicheverThreadsAskAndIsNullWithoutItsLibrary) {
  std::vector<std::string> errors;
  Log::SetListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // Asked twice, yet one line is logged: a failed load is remembered just as a successful one is.
  for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(LoadCalls<MissingCalls>("Nothing works"), nullptr);
  Log::SetListener(nullptr);
  EXPECT_THAT(errors,
              testing::ElementsAre(testing::HasSubstr("Nothing works: Cannot load libzukiholm-missing")));

  // Sized before the threads start and not resized after, so the references they hold stay valid
  // and each writes to its own slot.
  std::vector<const CountedCalls*> seen(4);
  std::vector<std::thread> threads;
  threads.reserve(seen.size());
  for (const CountedCalls*& calls : seen)
    threads.emplace_back([&calls] { calls = LoadCalls<CountedCalls>("The web is unavailable"); });
  for (std::thread& thread : threads) thread.join();
  EXPECT_NE(seen[0], nullptr);
  EXPECT_THAT(seen, testing::Each(seen[0]));
  EXPECT_EQ(CountedCalls::made, 1);
}

TEST_F(Web, LetsACallbackSendAgainAndTheRunEndMidRequest) {
  int calls = 0;
  // An empty address fails without a server, so the first Poll has a reply to deliver, and the
  // second request is sent from inside that Poll.
  Http::Get("", [&](const HttpResponse&) {
    ++calls;
    Http::Get(Url("/hello"), [&](const HttpResponse&) { ++calls; });
  });
  Http::Poll();
  EXPECT_TRUE(Http::IsBusy());
  // The second request is still open here. Its callback must be dropped and not run, which leaves
  // the count at 1.
  EndRunState();
  EXPECT_EQ(calls, 1);
}

// Takes connections, as the system does for it, and never reads or answers.
class SilentServer : public FreshRun {
 protected:
  // The address leaves the port at zero, so bind picks a free one and getsockname reads it back
  // into the same struct. Listening is enough for clients to connect, as the system completes
  // connections up to the backlog without accept.
  SilentServer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 8);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}/api/claim-reward", ntohs(address.sin_port));
  }
  ~SilentServer() override { close(listener); }

  int listener = -1;
  std::string url;
};

TEST_F(SilentServer, HoldsUpNoFrameAndEndsInANetworkErrorOrWithTheRun) {
  using Clock = std::chrono::steady_clock;
  Settings::Set("web.stalledSeconds", "1");
  std::vector<HttpResponse> replies;
  Http::PostForm(url, {{"code", "seashells"}}, [&](const HttpResponse& reply) { replies.push_back(reply); });
  const auto start = Clock::now();
  auto slowest = Clock::duration();
  // The twenty seconds are there so that a client that does not give up fails the test and does
  // not hang it.
  while (replies.empty() && Clock::now() - start < std::chrono::seconds(20)) {
    const auto before = Clock::now();
    Http::Poll();
    // Keeps the longest single Poll. One that waited for the network would show here, against the
    // limit of 100 ms below.
    slowest = std::max(slowest, Clock::now() - before);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(replies[0].IsNetworkError() && replies[0].text.empty()) << replies[0].status;
  // The library judges the speed over a few seconds, so the silence may last a little longer than set.
  EXPECT_GE(Clock::now() - start, std::chrono::seconds(1));
  EXPECT_LT(slowest, std::chrono::milliseconds(100));

  // This request too is unanswered when the run ends. EndRunState must cut it off in less than the
  // one second a stall may last, and without calling back, so there is still one reply.
  Http::Get(url, [&](const HttpResponse& reply) { replies.push_back(reply); });
  Http::Poll();
  const auto before = Clock::now();
  EndRunState();
  EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(500));
  EXPECT_EQ(replies.size(), 1u);
}

}  // namespace
