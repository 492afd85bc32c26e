/*
 * Starts libcurl once its library is loaded, and frees the multi handle before the global state.
 */
#include "platform/curl_calls.h"

#include <stdexcept>

CurlCalls::CurlCalls(const std::string& libraryName) : library(libraryName) {
  if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error(libraryName + " cannot start");
  multi = multi_init();
}

CurlCalls::~CurlCalls() {
  if (multi) multi_cleanup(multi);
  global_cleanup();
}
