#include "loopback/loopback_server.h"

#include <httplib.h>

#include <thread>

struct LoopbackServer::Running {
  httplib::Server server;
  std::thread thread;
  int port = 0;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, int port)
    : running(std::make_unique<Running>()) {
  const auto answer = [handler = std::move(handler)](const httplib::Request& from, httplib::Response& to) {
    Request request{from.method,
                    from.path,
                    from.get_header_value("Content-Type"),
                    {from.params.begin(), from.params.end()}};
    // A multipart section replaces a parameter of the same name.
    for (const auto& [name, section] : from.files) request.fields[name] = section.content;
    const Reply reply = handler(request);
    to.status = reply.status;
    to.set_content(reply.text, reply.contentType);
  };
  httplib::Server& server = running->server;
  server.Get(".*", answer).Post(".*", answer);
  // A connection kept open would hold up the end of the test.
  server.set_keep_alive_max_count(1);
  running->port = port == 0 ? server.bind_to_any_port("127.0.0.1") : port;
  // A failed bind to any port gives a negative number. A fixed port is bound in this condition,
  // which port 0 skips because it is already bound.
  if (running->port < 0 || (port != 0 && !server.bind_to_port("127.0.0.1", port)))
    throw std::runtime_error("The loopback port is not free");
  running->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes the listening call return, which the join waits for.
  running->server.stop();
  running->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(running->port) + path;
}
