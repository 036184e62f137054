#pragma once
// Monowheel ride time: the end of the ride is kept on the game clock, so it runs on while the game
// is closed. While enough time is left the hero rides a monowheel; another vehicle takes the hero
// off it and getting out puts the hero back on.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/dotnet/DateTime.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Helpers/Timer/Timer.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {
class UserTimeTracker;
class SceneLoader;
class GameFactory;
}  // namespace Infrastructure::Services
namespace Core::Characters {
class ICharacter;
}
namespace Core::Characters::Player {
class Hero;
}
namespace Core::TrafficSystem {
class MonowheelController;
class HelicopterSpotsController;
class HelicopterMountSpot;
}  // namespace Core::TrafficSystem

namespace Core::Monowheel {

class MonowheelService : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  struct SaveData {
    // Ticks of the game clock; 0: no ride time.
    int64_t endTime = 0;
    ENGINE_JSON_FIELDS(SaveData, endTime)
  };

  // A ride with this much time left or less is not mounted.
  static constexpr double kMinMountSeconds = 10.0;
  static constexpr float kRestoreDelay = 1.0f;
  static constexpr float kSeatDelay = 0.01f;

  static inline MonowheelService* Instance = nullptr;
  static inline Engine::Event<int> OnTimeAdded_static;
  // While false nothing mounts by itself.
  static inline bool IsCanMount = true;

  std::string uniqueID = "MonowheelService";
  // Must carry a MonowheelController.
  Engine::Template unicyclePrefab;
  SaveData saveData;
  Engine::Ptr<::Core::TrafficSystem::MonowheelController> currentUnicycle;
  std::unique_ptr<::Core::Helpers::Timer> timer;

  ~MonowheelService() override;
  void OnServiceCreated() override;
  // Adds ride time; without a service it only logs.
  static void AddTime(int seconds);
  static void ShowUI();
  // Whole seconds left, never below 0.
  int RemainingSeconds() const;

  void TryMount();
  void Mount();
  void Dismount();
  void UpdateTimer();

  void Save(const std::string& key);
  void Load();
  void Clear();

 private:
  void Init();
  int64_t NowTicks() const;
  double RemainingExactSeconds() const;
  ::Core::Characters::Player::Hero* Player() const;
  void Unsubscribe();
  void Timer_OnComplete(::Core::Helpers::Timer* timer, Engine::TimeSpan time);
  void Timer_OnUpdate(::Core::Helpers::Timer* timer, Engine::TimeSpan time);
  void GameFactory_OnPlayerCreated(Engine::Ptr<::Core::Characters::Player::Hero> hero);
  void Player_OnPositionChanged(Engine::Vector3 position);
  void SceneLoader_OnLocationLoadStart(LocationKey key);
  void SceneLoader_OnLocationLoadEnd(LocationKey key);
  void Helicopter_OnMountStart(::Core::TrafficSystem::HelicopterMountSpot* spot);
  void Helicopter_OnDismountEnd(::Core::TrafficSystem::HelicopterMountSpot* spot);
  void Cart_OnMounted(::Core::Characters::ICharacter* character);
  void Cart_OnDismounted(::Core::Characters::ICharacter* character);

  ::Infrastructure::Services::UserTimeTracker* userTimeTracker_ = nullptr;
  Engine::Ptr<::Infrastructure::Services::SceneLoader> sceneLoader_;
  Engine::Ptr<::Infrastructure::Services::GameFactory> gameFactory_;
  Engine::Ptr<::Core::TrafficSystem::HelicopterSpotsController> helicopterSpotsController_;
  Engine::Ptr<::Core::Characters::Player::Hero> placedPlayer_;
  bool cartSubscribed_ = false;
  // The pending seating of the monowheel just made.
  Engine::Tweening::Tween seatTween_;
};

}  // namespace Core::Monowheel
