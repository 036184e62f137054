#pragma once
// Boots the shipped game in the current world until its loop state has the hero under the player's
// control in the given location; the benchmarks that measure real content start from there.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "content/Content.h"
#include "engine/core/Core.h"
#include "engine/data/Files.h"
#include "engine/data/PreferenceStore.h"
#include "engine/net/Http.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "sdk/Orvanta.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Bench {

// A data folder of the benchmark's own, made the game's persistent folder for its life; a new
// process's switches are reset, offline. At its end the saves go with the folder.
class DataFolder {
 public:
  explicit DataFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    namespace Svc = Infrastructure::Services;
    std::filesystem::create_directories(path_);
    Engine::Files::SetPersistentDataPath(path_.string());
    Orvanta::ResetForNewRun();
    Svc::GlobalData::ResetStartupSwitches();
    Svc::SessionData::ResetForNewRun();
    Svc::InternetStatus::ResetForNewRun();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  }
  ~DataFolder() {
    Engine::PlayerPrefs::Reset();
    Engine::Files::SetPersistentDataPath("");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline bool BootTo(Engine::World& world, LocationKey location, Engine::Ptr<Core::Characters::Player::Hero>& hero) {
  namespace Svc = Infrastructure::Services;
  Content::LaunchApplication();
  return world.RunUntil(
      [&] {
        auto loader = Engine::FindObjectOfType<Infrastructure::GameLoader>();
        if (!loader || !loader->StateMachine() || !loader->StateMachine()->IsIn<Infrastructure::GameStates::GameLoopState>())
          return false;
        hero = Svc::Service::Get<Svc::GameFactory>()->Player();
        return Svc::Service::Get<Svc::SceneLoader>()->loadedLocation == location && hero && hero->IsInited() &&
               hero->IsWork();
      },
      30.0);
}

}  // namespace Bench
