#include "engine/net/LoopbackServer.h"

#include <httplib.h>

#include <chrono>

namespace Engine::Net {

std::string LoopbackServer::Request::Header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (k.size() == name.size() &&
        std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
      return v;
    }
  }
  return {};
}

struct LoopbackServer::Impl {
  httplib::Server server;
  std::thread thread;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Handler> routes;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
  // One request per connection, so stopping never waits for an idle keep-alive client.
  impl_->server.set_keep_alive_max_count(1);
  impl_->server.set_read_timeout(2, 0);
  impl_->server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    Request r;
    r.method = req.method;
    r.path = req.path;
    const auto q = req.target.find('?');
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    Handler handler;
    {
      std::lock_guard lock(impl_->mutex);
      impl_->requests.push_back(r);
      auto it = impl_->routes.find(r.path);
      if (it != impl_->routes.end()) handler = it->second;
    }
    if (!handler) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    Reply reply = handler(r);
    if (reply.delaySeconds > 0) {
      std::unique_lock lock(impl_->mutex);
      impl_->stopped.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return impl_->stopping; });
    }
    res.status = reply.status;
    for (const auto& [k, v] : reply.headers) res.set_header(k, v);
    if (reply.status == 304 || reply.status == 204) return;
    if (reply.body.empty()) {
      res.set_content("", reply.contentType);
      return;
    }
    // Sent as it is. cpp-httplib would compress a body given as content with Brotli at its
    // highest quality, which takes seconds for a large configuration; a body given through a
    // provider of known length it sends unchanged, as a server sends a dynamic answer over a
    // fast link.
    auto body = std::make_shared<const std::string>(std::move(reply.body));
    res.set_content_provider(body->size(), reply.contentType,
                             [body](size_t offset, size_t length, httplib::DataSink& sink) {
                               return sink.write(body->data() + offset, length);
                             });
  });
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Route(const std::string& path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = std::move(handler);
}

void LoopbackServer::RouteFile(const std::string& path, std::string body, std::string lastModified,
                               std::string contentType) {
  Route(path, [body = std::move(body), lastModified = std::move(lastModified),
               contentType = std::move(contentType)](const Request& request) {
    Reply reply;
    reply.contentType = contentType;
    if (!lastModified.empty()) {
      reply.headers.emplace_back("Last-Modified", lastModified);
      if (request.Header("If-Modified-Since") == lastModified) {
        reply.status = 304;
        return reply;
      }
    }
    reply.body = body;
    return reply;
  });
}

bool LoopbackServer::Start() {
  if (impl_->thread.joinable()) return true;
  port_ = impl_->server.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = false;
  }
  impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
  // Accepting starts within moments; connections made before that wait in the listen queue.
  for (int i = 0; i < 500 && !impl_->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return true;
}

void LoopbackServer::Stop() {
  if (!impl_->thread.joinable()) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->stopped.notify_all();
  impl_->server.stop();
  impl_->thread.join();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

}  // namespace Engine::Net
