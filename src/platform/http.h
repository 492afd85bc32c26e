#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/text_tools.h"

// One part of a multipart form. It is sent as a file if it has a file name.
struct MultipartSection {
  std::string name;
  std::string data;
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  enum class Kind { Get, Form, Multipart };

  Kind kind = Kind::Get;
  std::string url;
  FormFields fields;
  std::vector<MultipartSection> sections;
};

struct HttpResponse {
  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= 400; }
  bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }

  // 0 when no whole reply came.
  int status = 0;
  std::string text;
  // Empty on success.
  std::string error;
};

// Web requests that never block a frame. Each callback is called exactly once, from a later Poll on the main
// thread, unless the run ends first. Only full http and https addresses are taken; certificates are verified.
namespace Http {

using Callback = std::function<void(const HttpResponse&)>;

// A longer reply is a network error.
constexpr size_t kMaxReplyBytes = 16 * 1024 * 1024;

// Whether it is a full http or https address.
bool IsWebAddress(const std::string& url);

void Send(const HttpRequest& request, Callback callback);
void Get(std::string url, Callback callback);
void PostForm(std::string url, FormFields fields, Callback callback);
void PostMultipart(std::string url, std::vector<MultipartSection> sections, Callback callback);

// Moves transfers on and calls back for finished ones. Platform::Poll does this.
void Poll();
// Whether any callback is still owed.
bool IsBusy();
// Blocks until every reply is in, or for that long, but calls nothing back. Scripted play does this before a
// frame, so that virtual time does not outrun the network.
void WaitForReplies(double seconds);
// Drops every request without calling back.
void CancelAll();

// For tests: the library that sends requests, which is loaded once the first one is sent.
void UseLibrary(std::string name);

}  // namespace Http
