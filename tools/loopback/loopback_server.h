#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

// A real web server on a loopback port, for as long as this lives.
class LoopbackServer {
 public:
  struct Request {
    std::string method, path, contentType;
    // From the address, the form or the multipart sections.
    std::map<std::string, std::string> fields;
  };
  struct Reply {
    std::string text;
    int status = 200;
    std::string contentType = "text/plain";
  };

  // The handler runs on the server's own threads. Port 0 is any free one.
  explicit LoopbackServer(std::function<Reply(const Request&)> handler, int port = 0);
  ~LoopbackServer();

  std::string Url(const std::string& path = "") const;

 private:
  struct Running;
  std::unique_ptr<Running> running;
};
