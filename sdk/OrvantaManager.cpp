#include "sdk/OrvantaManager.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "sdk/OrvantaLocalization.h"
#include "sdk/OrvantaRemoteConfig.h"

namespace OrvantaSpace {

namespace {
constexpr const char* kPlaceholderAppToken = "00000000-0000-0000-0000-000000000000";
std::string& Token() {
  static std::string token = kPlaceholderAppToken;
  return token;
}
std::string& Host() {
  static std::string host = "https://api.orvanta.invalid";
  return host;
}
}  // namespace

const std::string& OrvantaManager::appToken() { return Token(); }
void OrvantaManager::SetAppToken(std::string token) { Token() = std::move(token); }

void OrvantaManager::ResetForNewRun() {
  initialized = false;
  remoteConfig = RemoteGameConfig{};
  OrvantaAds::adsSdkInitialized = false;
  OrvantaRemoteConfig::ResetForNewRun();
  OrvantaLocalization::ResetForNewRun();
}

const std::string& OrvantaServerManager::host() { return Host(); }
void OrvantaServerManager::SetHost(std::string host) { Host() = std::move(host); }

bool OrvantaServerManager::MayCarryToken(const std::string& url) {
  auto startsWith = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  if (startsWith("https://")) return true;
  // "http://127.0.0.1:1@elsewhere" would reach another host through the user-info part.
  if (url.find('@') != std::string::npos) return false;
  for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (startsWith(loopback)) return true;
  return url == "http://127.0.0.1" || url == "http://localhost";
}

int OrvantaServerManager::GetServerTime() {
  Engine::Net::HttpRequest request;
  request.url = Host() + "/info";
  if (!MayCarryToken(request.url)) {
    Engine::Log::Error("The server-time host is not HTTPS; the request is not sent.");
    return -1;
  }
  request.headers.emplace_back("Authorization", "Bearer " + OrvantaManager::appToken());
  request.timeoutSeconds = 3.0;
  Engine::Net::HttpResponse response = Engine::Net::HttpClient::GetBlocking(request);
  if (!response.IsSuccess()) {
    Engine::Log::Error("Error parsing server response: " +
                       (response.completed ? "status " + std::to_string(response.status) : response.error));
    return -1;
  }
  OrvantaServerTime time;
  if (!Engine::RecordJson::FromJsonOverwrite(response.body, time)) {
    Engine::Log::Error("Error parsing server response: the reply is not valid JSON");
    return -1;
  }
  return time.ts_int;
}

}  // namespace OrvantaSpace
