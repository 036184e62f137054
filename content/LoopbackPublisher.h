#pragma once
// The publisher's endpoints served from this machine's loopback interface, for the runner's online
// runs and the play tests: the two configuration requests (the first answers with the country and
// the address of the second; the second with the shipped configuration, a version and a country
// tier listing germany), "/info" and "/mobile/info" (Unix seconds of the world's UTC clock).
#include <atomic>
#include <string>
#include <vector>

#include "engine/net/LoopbackServer.h"

namespace Engine {
class World;
}

namespace Content {

class LoopbackPublisher {
 public:
  enum class Mode {
    Serve,
    GarbageFirst,   // the first configuration answer does not parse
    GarbageSecond,  // the second configuration answer does not parse
    Down,           // every endpoint answers 503, as a publisher whose service is down
  };

  LoopbackPublisher() = default;
  ~LoopbackPublisher();
  LoopbackPublisher(const LoopbackPublisher&) = delete;
  LoopbackPublisher& operator=(const LoopbackPublisher&) = delete;

  // Serves on a free loopback port and points the SDK's publisher host at it; the time endpoints
  // follow `world`'s UTC clock. False when the port could not be bound.
  bool Start(Engine::World& world);
  void Stop();

  // The path of the first configuration request of this game id and the installed version.
  static std::string FirstPath();
  std::string FirstAnswer() const;
  // The shipped configuration with a version and a country tier for germany.
  static std::string SecondAnswer();
  // The second answer (`secondAnswer` when set, else SecondAnswer) with `adConfigOverride` applied.
  std::string ServedSecondAnswer() const;
  static constexpr const char* kSecondPath = "/configs/full";
  static constexpr const char* kTierId = "tier_germany";
  static constexpr const char* kVersion = "2025.02.05";

  std::atomic<Mode> mode{Mode::Serve};
  // What the second request answers instead of SecondAnswer, when set before Start: a publisher
  // that has changed its configuration since the build.
  std::string secondAnswer;
  // Advert settings served in place of the shipped ones: each member of this JSON object replaces
  // that member of "ad_config" in the second answer, and a null member removes it (null
  // "additional_time_settings" drops the country tier). Set before Start.
  std::string adConfigOverride;
  // Sections of the game's configuration served in place of the shipped ones: each member of this
  // JSON object replaces that member of "game_config" (a string section as the text it holds). Set
  // before Start.
  std::string gameConfigOverride;

  // Promotion files the publisher's download server holds, served below PromotionEndpoint() with
  // a Last-Modified stamp, answering 304 to a request that names it. Set before Start.
  struct PromotionFile {
    std::string path;
    std::string body;
    std::string contentType;
  };
  std::vector<PromotionFile> promotionFiles;
  std::string promotionLastModified = "Thu, 01 Jan 2026 00:00:00 GMT";
  static constexpr const char* kPromotionFolder = "/promo";
  std::string PromotionEndpoint() const { return server_.BaseUrl() + kPromotionFolder; }
  Engine::Net::LoopbackServer& server() { return server_; }

 private:
  Engine::Net::LoopbackServer server_;
  std::string previousHost_;
  bool started_ = false;
};

}  // namespace Content
