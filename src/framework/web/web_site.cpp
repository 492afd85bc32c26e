/*
 * Joins a host setting, a path and a port into one address, with the site's own host as the
 * fallback.
 */
#include "framework/web/web_site.h"

#include <fmt/format.h>

#include "platform/http.h"
#include "platform/settings.h"

std::string WebSite::Url(std::string_view path, int port) { return ServiceUrl("web.host", path, port); }

std::string WebSite::ServiceUrl(std::string_view hostSetting, std::string_view path, int port) {
  std::string host = Settings::GetString(hostSetting);
  if (host.empty()) host = Settings::GetString("web.host");
  if (host.empty()) return "";
  if (Http::IsWebAddress(host)) return fmt::format("{}{}", host, path);
  // The path is added as it stands and must bring its own slash: port 8080 and "/a" end in
  // ":8080/a".
  return port == 0 ? fmt::format("https://{}{}", host, path)
                   : fmt::format("https://{}:{}{}", host, port, path);
}
