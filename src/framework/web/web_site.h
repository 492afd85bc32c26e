#pragma once

#include <string>
#include <string_view>

// Addresses on the maker's web site. The setting `web.host` is a host name, reached over https, or a whole
// origin such as "http://127.0.0.1:3979", which then serves every port's paths.
namespace WebSite {

// Empty while no host is set; a request to that fails at once. Port 0 is the usual one.
std::string Url(std::string_view path, int port = 0);
// For a service that may have a host of its own in that setting, and is otherwise on the site.
std::string ServiceUrl(std::string_view hostSetting, std::string_view path, int port = 0);

}  // namespace WebSite
