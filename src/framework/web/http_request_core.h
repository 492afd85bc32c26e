#pragma once

#include "engine/core/component.h"
#include "platform/http.h"

namespace Quenlow::Http {

// A request as its callback sees it: the reply, or what went wrong.
struct WebRequest : HttpResponse {
  bool isDone = false;
};

// The game's one sender of web requests. It adds no headers, time-out or retries, and calls back once,
// whatever the outcome, unless its node is deactivated or destroyed first. Without a callback nothing is
// sent.
class HttpRequestCore : public Component {
 public:
  using RequestCallback = Callback<void(const WebRequest&)>;

  // Null when the scene has none.
  static HttpRequestCore* Instance();

  void HTTPPOST(std::string url, FormFields form, RequestCallback callback);
  void HTTPPOST(std::string url, std::vector<MultipartSection> sections, RequestCallback callback);
  void HTTPGET(std::string url, RequestCallback callback);
};

}  // namespace Quenlow::Http
