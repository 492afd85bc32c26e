#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "loopback/loopback_server.h"

// Stands in for the maker's web site, on this machine only, for as long as it lives. It answers from a
// fixture file, in which "{site}" means its own address. Point the setting `web.host` at Url().
class DevServer {
 public:
  using Request = LoopbackServer::Request;
  using Reply = LoopbackServer::Reply;

  static std::filesystem::path DefaultFixture();
  static Reply JsonReply(const nlohmann::ordered_json& body, int status = 200);
  static Reply NotFound() { return {"Not found", 404}; }

  // Port 0 is any free one. Throws when the fixture cannot be read or the port is taken.
  explicit DevServer(const std::filesystem::path& fixtureFile = DefaultFixture(), int port = 0);

  std::string Url(const std::string& path = "") const { return server->Url(path); }
  // From now on that path gets this reply, whatever the fixture says.
  void Override(const std::string& path, Reply reply);
  // What that path has been asked, oldest first.
  std::vector<Request> RequestsTo(const std::string& path) const;

  // For the paths' handlers, which run one at a time and may keep state here.
  nlohmann::ordered_json fixture;
  const std::filesystem::path fixtureFolder;

 private:
  Reply Answer(const Request& request);

  mutable std::mutex mutex;
  std::map<std::string, Reply> overrides;
  std::vector<Request> requests;
  // Last, so that it stops before the rest goes.
  std::optional<LoopbackServer> server;
};

// Each file of paths adds its own with a constant of this class. A last "*" stands for any ending.
struct DevPath {
  using Handler = DevServer::Reply (*)(DevServer&, const DevServer::Request&);
  DevPath(std::string_view method, std::string_view path, Handler handler);
};
