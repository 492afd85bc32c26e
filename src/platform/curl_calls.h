#pragma once

#include <curl/curl.h>

#include "platform/shared_library.h"

// The calls of libcurl that the web uses, looked up in the library once it is first needed. Linked, it and
// the TLS and sign-in libraries it brings made every start load them, though most runs send nothing.
struct CurlCalls {
  // Throws, with what is missing, if the library cannot be loaded.
  explicit CurlCalls(const std::string& libraryName);
  CurlCalls(const CurlCalls&) = delete;
  ~CurlCalls();

  SharedLibrary library;
#define ZUKI_CURL_CALL(name) ZUKI_LIBRARY_CALL(name, curl_##name)
  ZUKI_CURL_CALL(global_init);
  ZUKI_CURL_CALL(global_cleanup);
  ZUKI_CURL_CALL(easy_init);
  ZUKI_CURL_CALL(easy_setopt);
  ZUKI_CURL_CALL(easy_getinfo);
  ZUKI_CURL_CALL(easy_strerror);
  ZUKI_CURL_CALL(easy_cleanup);
  ZUKI_CURL_CALL(mime_init);
  ZUKI_CURL_CALL(mime_addpart);
  ZUKI_CURL_CALL(mime_name);
  ZUKI_CURL_CALL(mime_data);
  ZUKI_CURL_CALL(mime_filename);
  ZUKI_CURL_CALL(mime_type);
  ZUKI_CURL_CALL(mime_free);
  ZUKI_CURL_CALL(multi_init);
  ZUKI_CURL_CALL(multi_cleanup);
  ZUKI_CURL_CALL(multi_add_handle);
  ZUKI_CURL_CALL(multi_remove_handle);
  ZUKI_CURL_CALL(multi_perform);
  ZUKI_CURL_CALL(multi_poll);
  ZUKI_CURL_CALL(multi_info_read);
#undef ZUKI_CURL_CALL
  CURLM* multi = nullptr;
};
