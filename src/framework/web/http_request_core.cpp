/*
 * Turns each public call into a routine that hands the request to the platform and then waits
 * frame by frame until the reply is in. The callback therefore runs inside that routine, not
 * inside the platform's reply handler.
 */
#include "framework/web/http_request_core.h"

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "platform/run_state.h"

namespace Quenlow::Http {

REGISTER_TYPE(HttpRequestCore);

namespace {

Routine Send(HttpRequest request, HttpRequestCore::RequestCallback callback) {
  if (!callback) co_return;
  // Shared, because the reply may come after this routine has been stopped.
  const auto state = std::make_shared<WebRequest>();
  ::Http::Send(request, [state](const HttpResponse& response) { *state = {response, true}; });
  while (!state->isDone) co_await NextFrame();
  callback(*state);
}

}  // namespace

HttpRequestCore* HttpRequestCore::Instance() {
  // The handle is kept between calls. While it is empty, each call searches the world again, so a
  // search that found nothing is not final.
  auto& instance = RunState<Handle<HttpRequestCore>>();
  if (!instance) instance = World::Find<HttpRequestCore>();
  return instance.Get();
}

void HttpRequestCore::HTTPPOST(std::string url, FormFields form, RequestCallback callback) {
  Start(Send({.kind = HttpRequest::Kind::Form, .url = std::move(url), .fields = std::move(form)},
             std::move(callback)));
}

void HttpRequestCore::HTTPPOST(std::string url, std::vector<MultipartSection> sections,
                               RequestCallback callback) {
  Start(Send({.kind = HttpRequest::Kind::Multipart, .url = std::move(url), .sections = std::move(sections)},
             std::move(callback)));
}

void HttpRequestCore::HTTPGET(std::string url, RequestCallback callback) {
  // No kind is named, so this relies on the default kind of HttpRequest.
  Start(Send({.url = std::move(url)}, std::move(callback)));
}

}  // namespace Quenlow::Http
