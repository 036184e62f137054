#pragma once
// Boots the shipped game in the current world until its loop state has the hero under the player's
// control in the given location; the benchmarks that measure real content start from there.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Core.h"
#include "engine/data/PreferenceStore.h"
#include "engine/net/Http.h"
#include "engine/core/Pool.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/InternetStatus.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/SessionData.h"
#include "sdk/Orvanta.h"
#include "test_support/DataFolder.h"

namespace Bench {

// A data folder of the benchmark's own, made the game's persistent folder for its life; a new
// process's switches are reset, offline. At its end the saves go with the folder.
class DataFolder {
 public:
  explicit DataFolder(const std::string& name) : folder_(name, TestSupport::DataFolder::ForProcess{}) {
    namespace Svc = Infrastructure::Services;
    Orvanta::ResetForNewRun();
    Svc::GlobalData::ResetStartupSwitches();
    Svc::SessionData::ResetForNewRun();
    Svc::InternetStatus::ResetForNewRun();
    Engine::Net::Network::SetReachability(Engine::Net::NetworkReachability::NotReachable);
  }
  ~DataFolder() { Engine::PlayerPrefs::Reset(); }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TestSupport::DataFolder folder_;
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

// One item of `kind` put into the holder as a carrier would hand it in, unless the holder is full.
inline void HandIn(Core::InteractableItems::ItemHolder& holder, ItemData& kind) {
  if (holder.IsFull()) return;
  auto item = Engine::Pool::Spawn<Core::InteractableItems::Items::Item>(kind.itemTemplate, holder.transform()->position(),
                                                                     Engine::Quat::identity);
  item->SetItemData(&kind);
  item->Init();
  holder.AddItem(item.get());
  holder.InvokeOnItemAvailable(item.get());
}

// The object of that name in the loaded scenes, inactive ones too, with its component of type T.
template <class T>
Engine::Ptr<T> Named(const std::string& name) {
  for (const auto& t : Engine::FindObjectsOfType<Engine::Transform>(true))
    if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
  return {};
}

// What a player has saved once the areas were paid (each at its price), the rooms unlocked and the
// builders' equipment put up.
struct BuiltSave {
  std::vector<std::pair<std::string, uint64_t>> paidAreas;
  std::vector<std::string> rooms;
  std::vector<std::string> builders;
};
inline void SaveBuilt(const BuiltSave& save) {
  using Core::Infrastructure::Saves::SaveLoadSystem;
  for (const auto& [id, price] : save.paidAreas)
    SaveLoadSystem::Save(id, R"({"isEnabled":false,"spentValue":)" + std::to_string(price) + "}");
  for (const auto& room : save.rooms)
    SaveLoadSystem::Save(room, R"({"uniqueID":")" + room + R"(","isUnlocked":true})");
  for (const auto& builder : save.builders) SaveLoadSystem::Save(builder, R"({"isBuilt":true})");
}

// A world of 60 Hz frames seeded with `seed` whose game, its saves kept in `data`'s folder, starts
// in `location` from what `save` wrote there; none when it did not boot.
inline std::unique_ptr<Engine::World> BootSaved(const DataFolder& data, LocationKey location, uint32_t seed,
                                                const std::function<void()>& save,
                                                Engine::Ptr<Core::Characters::Player::Hero>& hero) {
  Engine::PlayerPrefs::SetCurrent(std::shared_ptr<Engine::PreferenceStore>(
      Engine::SqlitePreferenceStore::Open((data.path() / "prefs.sqlite").string())));
  Infrastructure::Services::GlobalData::defaultLocationEditor = location;
  Engine::WorldSettings settings;
  settings.frameStep = 1.0 / 60.0;
  settings.seed = seed;
  auto world = std::make_unique<Engine::World>(settings);
  save();
  if (!BootTo(*world, location, hero)) return nullptr;
  return world;
}

}  // namespace Bench
