#pragma once
// HTTP GET on libcurl. Requests run on a background thread; their results are handed to the
// callbacks on the main thread by Poll(), which HttpSystem calls once a frame, so a result always
// arrives in a later frame than its request. A blocking form serves the few callers that wait.
// Header values (bearer tokens) are never logged.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/routines/Routine.h"

namespace Engine::Net {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The device's reachability as the game polls it. Tests and the runner set it; while it is
// NotReachable every request fails at once without touching the network.
class Network {
 public:
  static NetworkReachability internetReachability();
  static void SetReachability(NetworkReachability value);
};

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // Whole-request time-out; 0 means none for queued requests (blocking requests cap it at 60 s).
  double timeoutSeconds = 30.0;
  // Sent as If-Modified-Since when not empty (the Last-Modified text of an earlier answer).
  std::string ifModifiedSince;
  // When not empty, a successful (2xx) body replaces this file atomically instead of being kept.
  std::string downloadPath;
  size_t maxBodyBytes = 64u * 1024u * 1024u;
};

struct HttpResponse {
  // The exchange finished without a connection or protocol error (any status counts).
  bool completed = false;
  long status = 0;
  std::string error;  // empty when completed
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;   // empty when written to the download path
  bool savedToFile = false;

  // Value of a response header, matched without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  bool IsSuccess() const { return completed && status >= 200 && status < 300; }
};

// What a log line may say of a request's address: scheme, host, port and path. The query, the
// fragment and any user name or password are left out: they carry ids and secrets, and can be long.
std::string EndpointOf(std::string_view url);

// An in-flight request that routines can await: `co_await op->done;`.
struct HttpOperation {
  uint64_t id = 0;
  Completion done;
  HttpResponse response;
  bool IsDone() const { return done.IsDone(); }
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static HttpClient& Instance();
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a GET; the callback runs inside a later Poll(). Returns the request's id.
  uint64_t Get(HttpRequest request, Callback callback);
  std::shared_ptr<HttpOperation> GetAsync(HttpRequest request);
  // Drops a request; its callback never runs.
  void Cancel(uint64_t id);
  // Runs the callbacks of finished requests, in the order they finished, on the calling thread.
  void Poll();
  size_t PendingCount() const;
  // Requests still on their way: queued or being transferred, their answers not yet in.
  size_t InFlightCount() const;

  // Runs a GET on the calling thread; never longer than its time-out (60 s when none is given).
  static HttpResponse GetBlocking(const HttpRequest& request);

 private:
  struct Job;
  void WorkerLoop();
  mutable std::mutex mutex_;
  std::deque<std::shared_ptr<Job>> submitted_;
  std::deque<std::shared_ptr<Job>> finished_;
  std::unordered_set<uint64_t> cancelled_;
  std::unordered_map<uint64_t, std::shared_ptr<Job>> live_;
  std::atomic<bool> stop_{false};
  void* multi_ = nullptr;  // CURLM*
  std::thread worker_;
  uint64_t nextId_ = 1;
};

// Delivers HTTP results each frame; create it with world.System<Engine::Net::HttpSystem>().
class HttpSystem : public WorldSystem {
 public:
  void OnUpdate() override { HttpClient::Instance().Poll(); }
};

}  // namespace Engine::Net
