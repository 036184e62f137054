#include "content/LoopbackPublisher.h"

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "sdk/OrvantaConfig.h"
#include "sdk/OrvantaManager.h"

namespace Content {

namespace {

using Engine::Net::LoopbackServer;

// The world's UTC clock as the server thread may read it, copied once a frame.
std::atomic<int64_t> g_unixSeconds{0};

class PublisherClock : public Engine::WorldSystem {
 public:
  void OnUpdate() override { g_unixSeconds = Engine::World::Current().clock().UnixSeconds(); }
};

LoopbackServer::Reply Unavailable() { return {503, R"({"error":"service unavailable"})"}; }

LoopbackServer::Reply ServerTime(const LoopbackServer::Request& request) {
  if (request.Header("Authorization") != "Bearer " + OrvantaSpace::OrvantaManager::appToken())
    return {401, R"({"error":"unauthorized"})"};
  return {200, R"({"ts_int":)" + std::to_string(g_unixSeconds.load()) + "}"};
}

}  // namespace

LoopbackPublisher::~LoopbackPublisher() { Stop(); }

std::string LoopbackPublisher::FirstPath() {
  return "/configs/version/" + OrvantaConfig::gameId + "/" + Engine::Application::version();
}

std::string LoopbackPublisher::FirstAnswer() const {
  Engine::Json::Value answer = Engine::Json::Value::object();
  answer["version"] = kVersion;
  answer["debug"] = false;
  answer["mediation_debugger"] = false;
  answer["gdpr"] = false;
  answer["country"] = "Germany";
  answer["country_code"] = "DE";
  answer["url"] = server_.BaseUrl() + kSecondPath;
  return Engine::Json::Dump(answer);
}

std::string LoopbackPublisher::SecondAnswer() {
  auto config = Engine::Json::Parse(EmbeddedRemoteConfig(), "shipped remote config");
  if (!config) return "{}";
  (*config)["version"] = kVersion;
  (*config)["ad_config"]["additional_time_settings"] = Engine::Json::Value::parse(
      std::string(R"({"countries":[{"id":")") + kTierId +
      R"(","countries":["germany","austria"],"after_start":60,"between_interstitial":45}]})");
  return Engine::Json::Dump(*config);
}

std::string LoopbackPublisher::ServedSecondAnswer() const {
  const std::string base = secondAnswer.empty() ? SecondAnswer() : secondAnswer;
  if (adConfigOverride.empty() && gameConfigOverride.empty()) return base;
  auto config = Engine::Json::Parse(base, "served remote config");
  if (!config) return base;
  auto apply = [](Engine::Json::Value& into, const std::string& text, const char* what) {
    if (text.empty()) return;
    auto patch = Engine::Json::Parse(text, what);
    if (!patch || !patch->is_object()) return;
    for (auto it = patch->begin(); it != patch->end(); ++it) {
      if (it.value().is_null()) {
        into.erase(it.key());
      } else {
        into[it.key()] = it.value();
      }
    }
  };
  apply((*config)["ad_config"], adConfigOverride, "advert settings to serve");
  apply((*config)["game_config"], gameConfigOverride, "game sections to serve");
  return Engine::Json::Dump(*config);
}

bool LoopbackPublisher::Start(Engine::World& world) {
  if (started_) return true;
  world.System<PublisherClock>();
  g_unixSeconds = world.clock().UnixSeconds();
  server_.Route(FirstPath(), [this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    if (request.Header("Authorization") != "Bearer " + OrvantaSpace::OrvantaManager::appToken())
      return {401, R"({"error":"unauthorized"})"};
    if (mode == Mode::Down) return Unavailable();
    if (mode == Mode::GarbageFirst) return {200, "<html>502 bad gateway", "text/html"};
    return {200, FirstAnswer()};
  });
  server_.Route(kSecondPath, [this](const LoopbackServer::Request&) -> LoopbackServer::Reply {
    if (mode == Mode::Down) return Unavailable();
    if (mode == Mode::GarbageSecond) return {200, R"({"game_config":{"CameraData":)"};
    return {200, ServedSecondAnswer()};
  });
  auto serverTime = [this](const LoopbackServer::Request& request) {
    return mode == Mode::Down ? Unavailable() : ServerTime(request);
  };
  server_.Route("/info", serverTime);
  server_.Route("/mobile/info", serverTime);
  for (const PromotionFile& file : promotionFiles)
    server_.RouteFile(std::string(kPromotionFolder) + "/" + file.path, file.body, promotionLastModified, file.contentType);
  if (!server_.Start()) {
    Engine::Log::Error("The loopback publisher could not bind a port.");
    return false;
  }
  previousHost_ = OrvantaSpace::OrvantaServerManager::host();
  OrvantaSpace::OrvantaServerManager::SetHost(server_.BaseUrl());
  started_ = true;
  return true;
}

void LoopbackPublisher::Stop() {
  if (!started_) return;
  started_ = false;
  server_.Stop();
  OrvantaSpace::OrvantaServerManager::SetHost(previousHost_);
}

}  // namespace Content
