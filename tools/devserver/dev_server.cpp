/*
 * Answers requests from a table of routes that the DevPath constants fill. Answer records the
 * request, then tries the overrides, then the routes, and falls back to 404. One mutex guards the
 * records, the overrides and the fixture, and it is held while a handler runs, so a handler must
 * not call Override or RequestsTo, which lock it again.
 */
#include "devserver/dev_server.h"

#include "platform/files.h"
#include "platform/text_tools.h"

namespace {

struct Route {
  bool Takes(const DevServer::Request& request) const {
    if (request.method != method) return false;
    return path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1))
                               : request.path == path;
  }

  // Views, not copies: the text given to a DevPath must outlive the table, as a literal does.
  std::string_view method, path;
  DevPath::Handler handler;
};

// Filled before main starts, and only read after that.
std::vector<Route>& Routes() {
  // Local to the function, so that it exists when the first constant registers itself, in whatever
  // order the files are initialised. That order also decides between overlapping paths, because
  // the first match answers.
  static std::vector<Route> routes;
  return routes;
}

}  // namespace

DevPath::DevPath(std::string_view method, std::string_view path, Handler handler) {
  Routes().push_back({method, path, handler});
}

std::filesystem::path DevServer::DefaultFixture() { return ZUKI_DEV_FIXTURE; }

DevServer::Reply DevServer::JsonReply(const nlohmann::ordered_json& body, int status) {
  return {body.dump(), status, "application/json"};
}

DevServer::DevServer(const std::filesystem::path& fixtureFile, int port)
    : fixtureFolder(fixtureFile.parent_path()) {
  const std::optional<std::string> text = Files::Read(fixtureFile);
  if (!text) throw std::runtime_error("Cannot read " + fixtureFile.string());
  // An early request waits here until the fixture knows the port.
  const std::lock_guard lock(mutex);
  server.emplace([this](const Request& request) { return Answer(request); }, port);
  fixture = nlohmann::ordered_json::parse(TextTools::Replace(*text, "{site}", Url()));
}

void DevServer::Override(const std::string& path, Reply reply) {
  const std::lock_guard lock(mutex);
  overrides[path] = std::move(reply);
}

std::vector<DevServer::Request> DevServer::RequestsTo(const std::string& path) const {
  const std::lock_guard lock(mutex);
  std::vector<Request> found;
  for (const Request& request : requests)
    if (request.path == path) found.push_back(request);
  return found;
}

DevServer::Reply DevServer::Answer(const Request& request) {
  const std::lock_guard lock(mutex);
  // Recorded before the lookup, so RequestsTo also shows calls that were overridden or not found.
  requests.push_back(request);
  // Compares the path alone, so an override replies to every method.
  if (const auto forced = overrides.find(request.path); forced != overrides.end()) return forced->second;
  for (const Route& route : Routes())
    if (route.Takes(request)) return route.handler(*this, request);
  return NotFound();
}
