#pragma once
// A small HTTP server on 127.0.0.1 for tests and the runner: it serves the publisher's endpoints
// (configuration, server time, downloads), slow answers, errors and garbage, and records what it
// was asked. It binds a free port on the loopback interface only.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::Net {

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string query;  // without the "?"
    std::vector<std::pair<std::string, std::string>> headers;
    // Value of a request header, matched without regard to case; empty when absent.
    std::string Header(const std::string& name) const;
  };
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // The answer is held back this long (cut short when the server stops).
    double delaySeconds = 0;
  };
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Serves GET requests for exactly this path; unknown paths get 404.
  void Route(const std::string& path, Handler handler);
  // Serves a file at this path as a download server does: with its Last-Modified stamp (none when
  // empty), and 304 without a body to an If-Modified-Since that names that stamp.
  void RouteFile(const std::string& path, std::string body, std::string lastModified,
                 std::string contentType = "application/octet-stream");
  // Binds and starts serving on its own thread; false when it could not.
  bool Start();
  void Stop();

  int port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<Request> Requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace Engine::Net
