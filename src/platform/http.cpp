#include "platform/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <list>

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
  if (text.size() + count > Http::kMaxReplyBytes) return 0;
  text.append(bytes, count);
  return count;
}

// One request, from its sending until its callback has been called.
class Transfer {
 public:
  explicit Transfer(Http::Callback callback) : callback(std::move(callback)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    if (easy) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_mime_free(mime);
  }

  void Start(CURLM* owner, const HttpRequest& request) {
    multi = owner;
    easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    const long stalled = std::max(1, Settings::GetInt("web.stalledSeconds", kStalledSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, stalled);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stalled);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (request.kind == HttpRequest::Kind::Form) {
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, TextTools::EncodeForm(request.fields).c_str());
    } else if (request.kind == HttpRequest::Kind::Multipart) {
      Attach(request.sections);
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      response = {.error =
                      result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result)};
      return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response = {.status = static_cast<int>(status), .text = std::move(received)};
    if (!response->Succeeded()) response->error = fmt::format("HTTP {}", status);
  }

  Http::Callback callback;
  std::optional<HttpResponse> response;

 private:
  void Attach(const std::vector<MultipartSection>& sections) {
    mime = curl_mime_init(easy);
    for (const MultipartSection& section : sections) {
      curl_mimepart* part = curl_mime_addpart(mime);
      curl_mime_name(part, section.name.c_str());
      curl_mime_data(part, section.data.data(), section.data.size());
      if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
      if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
  }

  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string received;
};

struct WebClient {
  ~WebClient() {
    transfers.clear();
    if (!multi) return;
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* Multi() {
    if (!multi) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi = curl_multi_init();
    }
    return multi;
  }

  bool IsWaiting() const {
    return std::ranges::any_of(transfers, [](const Transfer& transfer) { return !transfer.response; });
  }

  void MoveOn() {
    if (!IsWaiting()) return;
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
  }

  CURLM* multi = nullptr;
  std::list<Transfer> transfers;
};

}  // namespace

void Http::Send(const HttpRequest& request, Callback callback) {
  auto& client = RunState<WebClient>();
  std::optional<HttpResponse> answer;
  if (!IsWebAddress(request.url)) answer = {.error = "Not a web address"};
  Transfer& transfer = client.transfers.emplace_back(std::move(callback));
  transfer.response = std::move(answer);
  if (!transfer.response) transfer.Start(client.Multi(), request);
}

bool Http::IsWebAddress(const std::string& url) {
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
    auto transfer = next++;
    if (transfer->response) finished.splice(finished.end(), client.transfers, transfer);
  }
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
  for (client.MoveOn(); client.IsWaiting() && std::chrono::steady_clock::now() < deadline; client.MoveOn()) {
    curl_multi_poll(client.multi, nullptr, 0, 10, nullptr);
  }
}

void Http::CancelAll() {
  if (auto* client = RunStateIfAny<WebClient>()) client->transfers.clear();
}
