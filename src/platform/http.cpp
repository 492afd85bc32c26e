/*
 * Queues web requests and hands their replies back from Poll, using a libcurl that a worker thread
 * loads at run time. Send adds a Transfer to the client's list. MoveOn starts the waiting ones
 * once the library is in or known to be missing, drives them and has their responses stored. Poll
 * then takes out those with a response and calls back, while WaitForReplies drives the same steps
 * without calling back. libcurl holds pointers into a started Transfer, so it must stay at one
 * address until it is destroyed.
 */
#include "platform/http.h"

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <list>

#include "platform/curl_calls.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/settings.h"

namespace {

// Not a limit on the whole transfer: only on one that has stopped moving.
constexpr int kStalledSeconds = 60;
constexpr long kMaxRedirects = 8;

// The library would guess a host from a bare path, which is what an unset host setting leaves.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
  auto& text = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes libcurl stop with a write error, which Finish reports as
  // a reply that is too long. Exactly the limit still passes.
  if (text.size() + count > Http::kMaxReplyBytes) return 0;
  text.append(bytes, count);
  return count;
}

// One request, from its sending until its callback has been called.
class Transfer {
 public:
  // An empty request makes a transfer that counts as started and never touches the library; Send
  // uses this for an answer known at once.
  Transfer(Http::Callback callback, std::optional<HttpRequest> request)
      : callback(std::move(callback)), request(std::move(request)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    if (!curl) return;
    // Leaving the multi handle first makes sure that it no longer reports this transfer. The form
    // goes last, because the easy handle refers to it.
    if (easy) curl->multi_remove_handle(curl->multi, easy);
    curl->easy_cleanup(easy);
    curl->mime_free(mime);
  }

  bool IsStarted() const { return !request; }

  // Without the library, it fails at once with the reason.
  void Start(const CurlCalls* library, const std::string& unavailable) {
    // Emptying the request is what marks the transfer as started, so MoveOn starts it only once.
    const HttpRequest sent = *std::exchange(request, std::nullopt);
    if (!library) {
      response = {.error = unavailable};
      return;
    }
    curl = library;
    easy = curl->easy_init();
    curl->easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // At least 1, because libcurl takes 0 as no stall check at all and as its own default for
    // connecting. It is a long because the option call is variadic and reads one.
    const long stalled = std::max(1, Settings::GetInt("web.stalledSeconds", kStalledSeconds));
    curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, stalled);
    curl->easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stalled);
    // With the time above, this ends a transfer that stays below one byte a second for that long.
    // A slow one that keeps moving may take any time.
    curl->easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // Lets MoveOn get from a finished handle back to its Transfer.
    curl->easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (sent.kind == HttpRequest::Kind::Form) {
      // The copying option is needed, since the encoded text is gone at the end of this statement.
      curl->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, TextTools::EncodeForm(sent.fields).c_str());
    } else if (sent.kind == HttpRequest::Kind::Multipart) {
      Attach(sent.sections);
    }
    if (curl->multi_add_handle(curl->multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  // Stores the response that ends the wait; the callback is left to Poll. A failed transfer keeps
  // status 0 and drops the bytes it had received.
  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      response = {.error =
                      result == CURLE_WRITE_ERROR ? "The reply is too long" : curl->easy_strerror(result)};
      return;
    }
    long status = 0;
    curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response = {.status = static_cast<int>(status), .text = std::move(received)};
    // An HTTP error keeps its body: a 404 gives status 404, the server's text and the error `HTTP
    // 404`.
    if (!response->Succeeded()) response->error = fmt::format("HTTP {}", status);
  }

  Http::Callback callback;
  std::optional<HttpResponse> response;

 private:
  void Attach(const std::vector<MultipartSection>& sections) {
    mime = curl->mime_init(easy);
    for (const MultipartSection& section : sections) {
      curl_mimepart* part = curl->mime_addpart(mime);
      curl->mime_name(part, section.name.c_str());
      // The length is passed along, so the data may hold zero bytes.
      curl->mime_data(part, section.data.data(), section.data.size());
      if (!section.fileName.empty()) curl->mime_filename(part, section.fileName.c_str());
      if (!section.contentType.empty()) curl->mime_type(part, section.contentType.c_str());
    }
    curl->easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  }

  // Until it is started.
  std::optional<HttpRequest> request;
  const CurlCalls* curl = nullptr;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string received;
};

struct WebClient {
  ~WebClient() {
    // The transfers use the library when they are destroyed, so they must go while it is still
    // held.
    transfers.clear();
    if (loading.valid()) loading.wait();
  }

  // Loads the library on a worker, so that the first request holds up no frame.
  void NeedLibrary() {
    // Nothing to do while it is loading, once it is in, or after it has failed. A failure is
    // therefore final for this client, and later requests get the same reason.
    if (loading.valid() || curl || !unavailable.empty()) return;
    // The name is copied into the worker, which then shares nothing with this object.
    loading =
        std::async(std::launch::async, [name = libraryName] { return std::make_shared<CurlCalls>(name); });
  }

  // Whether the library is in or known to be missing, after waiting for it that long.
  bool HasLibrary(double seconds) {
    if (!loading.valid()) return true;
    if (loading.wait_for(std::chrono::duration<double>(seconds)) != std::future_status::ready) return false;
    try {
      // Rethrows here what the worker threw. It also makes the future invalid, so later calls
      // return at the first line.
      curl = loading.get();
    } catch (const std::exception& error) {
      unavailable = fmt::format("The web is unavailable: {}", error.what());
      Log::Error("{}", unavailable);
    }
    return true;
  }

  bool IsWaiting() const {
    return std::ranges::any_of(transfers, [](const Transfer& transfer) { return !transfer.response; });
  }

  void MoveOn(double seconds = 0) {
    // Until the library is settled, requests simply stay in the list unstarted.
    if (!IsWaiting() || !HasLibrary(seconds)) return;
    // Without the library, each of these gets its error response at once, and there is nothing
    // left to drive.
    for (Transfer& transfer : transfers)
      if (!transfer.IsStarted()) transfer.Start(curl.get(), unavailable);
    if (!curl) return;
    int remaining = 0;
    curl->multi_perform(curl->multi, &remaining);
    // The handle stays in the multi handle after its message; the destructor of the Transfer takes
    // it out.
    while (CURLMsg* message = curl->multi_info_read(curl->multi, &remaining)) {
      void* transfer = nullptr;
      curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
  }

  // Read when loading begins, so a change after that has no effect.
  std::string libraryName = "libcurl.so.4";
  std::future<std::shared_ptr<CurlCalls>> loading;
  std::shared_ptr<CurlCalls> curl;
  std::string unavailable;
  // A list, because its elements keep their addresses while others come and go, and even when
  // spliced into another list.
  std::list<Transfer> transfers;
};

}  // namespace

void Http::Send(const HttpRequest& request, Callback callback) {
  auto& client = RunState<WebClient>();
  std::optional<HttpResponse> answer;
  if (!IsWebAddress(request.url)) answer = {.error = "Not a web address"};
  if (answer) {
    // Even a refused address is answered from Poll, so a callback never runs inside Send. This
    // does not load the library.
    client.transfers.emplace_back(std::move(callback), std::nullopt).response = std::move(answer);
  } else {
    client.transfers.emplace_back(std::move(callback), request);
    client.NeedLibrary();
  }
}

bool Http::IsWebAddress(const std::string& url) {
  // The checks below and libcurl read a C string, which would end at a zero byte.
  if (url.find('\0') != std::string::npos) return false;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0)
      return url.size() > scheme.size() && url[scheme.size()] != '/';
  }
  return false;
}

void Http::Get(std::string url, Callback callback) { Send({.url = std::move(url)}, std::move(callback)); }

void Http::PostForm(std::string url, FormFields fields, Callback callback) {
  Send({HttpRequest::Kind::Form, std::move(url), std::move(fields)}, std::move(callback));
}

void Http::PostMultipart(std::string url, std::vector<MultipartSection> sections, Callback callback) {
  Send({HttpRequest::Kind::Multipart, std::move(url), {}, std::move(sections)}, std::move(callback));
}

void Http::Poll() {
  if (!IsBusy()) return;
  auto& client = RunState<WebClient>();
  client.MoveOn();
  // Taken out first, as a callback may send or cancel.
  std::list<Transfer> finished;
  for (auto next = client.transfers.begin(); next != client.transfers.end();) {
    // Stepped on before the splice, since this iterator then belongs to the other list.
    auto transfer = next++;
    if (transfer->response) finished.splice(finished.end(), client.transfers, transfer);
  }
  // CancelAll in a callback does not reach this list, so the remaining ones here are still called.
  // What a callback sends waits for a later Poll.
  for (Transfer& transfer : finished) {
    try {
      if (transfer.callback) transfer.callback(*transfer.response);
    } catch (const std::exception& error) {
      Log::Error("A web reply's callback failed: {}", error.what());
    }
  }
}

bool Http::IsBusy() {
  const auto* client = RunStateIfAny<WebClient>();
  return client && !client->transfers.empty();
}

void Http::WaitForReplies(double seconds) {
  if (!IsBusy()) return;
  auto& client = RunState<WebClient>();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The first step does not wait. Later ones wait up to 10 ms for the library while it loads, and
  // the poll below up to 10 ms for traffic, so the deadline can be overrun by a little.
  for (client.MoveOn(); client.IsWaiting() && std::chrono::steady_clock::now() < deadline;
       client.MoveOn(0.01)) {
    if (client.curl) client.curl->multi_poll(client.curl->multi, nullptr, 0, 10, nullptr);
  }
}

void Http::CancelAll() {
  if (auto* client = RunStateIfAny<WebClient>()) client->transfers.clear();
}

void Http::UseLibrary(std::string name) { RunState<WebClient>().libraryName = std::move(name); }
