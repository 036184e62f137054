#pragma once
// What the autopilot sees at one moment: the body it steers, what it carries, where it is and the
// records a player can read off the screen (balances, bought businesses, stars).
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "game/Core/Businesses/IslandTypes.h"
#include "game/Core/Businesses/LocationKey.h"
#include "game/Infrastructure/Currency/CurrencyType.h"

namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::Businesses {
class AllBusinessesData;
}
namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class AllScenesData;
class GlobalData;
}  // namespace Infrastructure::Services

namespace App {

struct SceneIndex;

struct AutopilotSituation {
  // There is a body to steer.
  bool present = false;
  // The joystick moves the body now (false during camera tours, room builds, loads).
  bool hasControl = false;
  Engine::Vector3 position{0.0f};
  // The yaw of the camera the stick is read against, in degrees.
  float cameraYaw = 0.0f;
  const Core::InteractableItems::ItemHolderBase* carried = nullptr;
  LocationKey location = LocationKey::None;
  // The island of the city the player stands on, as the game keeps it.
  IslandTypes island = IslandTypes::Island_A;
  const Infrastructure::Currencies::CurrencyDataStore* currency = nullptr;
  const Infrastructure::Services::GlobalData* globalData = nullptr;
  const Infrastructure::Services::AllScenesData* scenes = nullptr;
  const Core::Businesses::AllBusinessesData* businesses = nullptr;
  int stars = 0;
  // The arrival bus is on the road: it brings the player in, then drives off up the lane the walk
  // from the drop point takes.
  bool busDrives = false;
  // The camera flies to something to show it and back; the stick waits for it.
  bool cameraFlies = false;
  // Where the guide line on the ground leads, while it is shown.
  Engine::Ptr<Engine::Transform> guideLineEnd;
  // The autopilot's kept index of the scene; without one, a choice looks at the scene as it is.
  const SceneIndex* scene = nullptr;

  // None without a currency store.
  uint64_t Balance(Infrastructure::Currencies::CurrencyType type) const;
  bool IsPurchased(LocationKey key) const;
  bool IsCompleted(LocationKey key) const;
  // Enabled businesses whose required stars the player has.
  int UnlockedBusinesses() const;

  // The hero and the running game's services, as far as they exist yet; the bus and the joystick
  // are those of `scene`, or of the scene as it is now without one.
  static AutopilotSituation OfGame(const SceneIndex* scene = nullptr);
  // What the scene shows of the bus, the camera and the guide line, hero or not.
  static bool BusDrivesNow(const SceneIndex* scene = nullptr);
  static bool CameraFliesNow();
  static Engine::Ptr<Engine::Transform> GuideLineEndNow();
};

}  // namespace App
