#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/data/Files.h"
#include "engine/dotnet/LogShim.h"

namespace Engine::Net {
namespace {

std::atomic<NetworkReachability> g_reachability{NetworkReachability::ReachableViaLocalAreaNetwork};

void GlobalInit() {
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A header name is a token: letters, digits and "!#$%&'*+-.^_`|~", nothing else.
bool IsToken(std::string_view s) {
  static const std::string_view kMarks = "!#$%&'*+-.^_`|~";
  if (s.empty()) return false;
  for (char c : s) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && kMarks.find(c) == std::string_view::npos) return false;
  }
  return true;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos || s.find('\0') != std::string_view::npos; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string EndpointOf(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = url.find("://");
  const size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const size_t hostEnd = std::min(url.find('/', hostStart), url.size());
  const size_t at = url.substr(0, hostEnd).rfind('@');
  if (at == std::string_view::npos || at < hostStart) return std::string(url);
  return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
}

NetworkReachability Network::internetReachability() { return g_reachability.load(); }
void Network::SetReachability(NetworkReachability value) { g_reachability.store(value); }

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (EqualsIgnoreCase(k, name)) return v;
  }
  return std::nullopt;
}

struct HttpClient::Job {
  uint64_t id = 0;
  HttpRequest request;
  Callback callback;
  std::shared_ptr<HttpOperation> operation;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errbuf[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
  std::string rejected;  // why the request was not sent
  HttpResponse response;

  ~Job() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* job = static_cast<Job*>(self);
    const size_t n = size * count;
    if (job->response.body.size() + n > job->request.maxBodyBytes) {
      job->tooLarge = true;
      return 0;
    }
    job->response.body.append(data, n);
    return n;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* job = static_cast<Job*>(self);
    const size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
      job->response.headers.clear();  // a new response (after a redirect or 100-continue)
      return n;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
      job->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                         std::string(Trim(line.substr(colon + 1))));
    }
    return n;
  }

  // Sets up the transfer; false (with `rejected` set) when the request cannot be sent as given.
  bool Prepare(bool blocking) {
    GlobalInit();
    if (request.url.empty() || HasLineBreak(request.url)) {
      rejected = "Invalid URL";
      return false;
    }
    easy = curl_easy_init();
    if (!easy) {
      rejected = "Cannot create the request";
      return false;
    }
    for (const auto& [name, value] : request.headers) {
      if (!IsToken(name) || HasLineBreak(value)) {
        rejected = "Invalid header \"" + (IsToken(name) ? name : std::string("?")) + "\"";
        return false;
      }
      headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    }
    if (!request.ifModifiedSince.empty()) {
      if (HasLineBreak(request.ifModifiedSince)) {
        rejected = "Invalid header \"If-Modified-Since\"";
        return false;
      }
      headerList = curl_slist_append(headerList, ("If-Modified-Since: " + request.ifModifiedSince).c_str());
    }
    double timeout = request.timeoutSeconds;
    if (blocking && (timeout <= 0 || timeout > 60)) timeout = 60;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
    if (timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
    if (headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Job::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    return true;
  }

  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    response.completed = code == CURLE_OK;
    if (!response.completed) {
      response.error = tooLarge ? std::string("Response body too large")
                                : std::string(curl_easy_strerror(code)) + (errbuf[0] ? std::string(": ") + errbuf : "");
      response.body.clear();
      return;
    }
    if (!request.downloadPath.empty() && response.IsSuccess()) {
      std::string error;
      if (Files::TryWriteAllText(request.downloadPath, response.body, error)) {
        response.savedToFile = true;
        response.body.clear();
      } else {
        response.completed = false;
        response.error = "Cannot write the downloaded file: " + error;
      }
    }
  }

  void Reject(std::string why) {
    response = HttpResponse();
    response.error = std::move(why);
  }
};

HttpClient& HttpClient::Instance() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() {
  GlobalInit();
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { WorkerLoop(); });
}

HttpClient::~HttpClient() {
  stop_ = true;
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  if (worker_.joinable()) worker_.join();
  for (auto& [id, job] : live_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), job->easy);
  live_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

uint64_t HttpClient::Get(HttpRequest request, Callback callback) {
  auto job = std::make_shared<Job>();
  job->request = std::move(request);
  job->callback = std::move(callback);
  uint64_t id;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
    job->id = id;
  }
  if (Network::internetReachability() == NetworkReachability::NotReachable) {
    job->Reject("Network is not reachable");
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
    return id;
  }
  if (!job->Prepare(false)) {
    Detail::LogError("HTTP request not sent: " + job->rejected);
    job->Reject(job->rejected);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
    return id;
  }
  {
    std::lock_guard lock(mutex_);
    submitted_.push_back(std::move(job));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return id;
}

std::shared_ptr<HttpOperation> HttpClient::GetAsync(HttpRequest request) {
  auto op = std::make_shared<HttpOperation>();
  op->id = Get(std::move(request), [op](const HttpResponse& r) {
    op->response = r;
    op->done.Complete();
  });
  return op;
}

void HttpClient::Cancel(uint64_t id) {
  std::lock_guard lock(mutex_);
  cancelled_.insert(id);
}

size_t HttpClient::PendingCount() const {
  std::lock_guard lock(mutex_);
  return submitted_.size() + finished_.size() + live_.size();
}

size_t HttpClient::InFlightCount() const {
  std::lock_guard lock(mutex_);
  return submitted_.size() + live_.size();
}

void HttpClient::Poll() {
  std::deque<std::shared_ptr<Job>> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
  }
  for (auto& job : ready) {
    bool cancelled;
    {
      std::lock_guard lock(mutex_);
      cancelled = cancelled_.erase(job->id) > 0;
    }
    if (!cancelled && job->callback) job->callback(job->response);
  }
}

void HttpClient::WorkerLoop() {
  auto* multi = static_cast<CURLM*>(multi_);
  while (!stop_) {
    {
      std::lock_guard lock(mutex_);
      while (!submitted_.empty()) {
        auto job = std::move(submitted_.front());
        submitted_.pop_front();
        if (cancelled_.count(job->id)) {
          cancelled_.erase(job->id);
          continue;
        }
        curl_multi_add_handle(multi, job->easy);
        live_[job->id] = std::move(job);
      }
      // Cancelled transfers stop now.
      for (auto it = live_.begin(); it != live_.end();) {
        if (cancelled_.count(it->first)) {
          curl_multi_remove_handle(multi, it->second->easy);
          cancelled_.erase(it->first);
          it = live_.erase(it);
        } else {
          ++it;
        }
      }
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Job* raw = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      const CURLcode code = msg->data.result;
      curl_multi_remove_handle(multi, msg->easy_handle);
      std::shared_ptr<Job> job;
      {
        std::lock_guard lock(mutex_);
        auto it = live_.find(raw->id);
        if (it == live_.end()) continue;
        job = std::move(it->second);
        live_.erase(it);
      }
      job->Finish(code);
      std::lock_guard lock(mutex_);
      finished_.push_back(std::move(job));
    }
    curl_multi_poll(multi, nullptr, 0, 200, nullptr);
  }
}

HttpResponse HttpClient::GetBlocking(const HttpRequest& request) {
  Job job;
  job.request = request;
  if (Network::internetReachability() == NetworkReachability::NotReachable) {
    job.Reject("Network is not reachable");
    return job.response;
  }
  if (!job.Prepare(true)) {
    Detail::LogError("HTTP request not sent: " + job.rejected);
    job.Reject(job.rejected);
    return job.response;
  }
  job.Finish(curl_easy_perform(job.easy));
  return job.response;
}

}  // namespace Engine::Net
