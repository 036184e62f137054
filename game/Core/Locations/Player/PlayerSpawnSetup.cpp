#include "game/Core/Locations/Player/PlayerSpawnSetup.h"

#include "engine/core/World.h"
#include "game/Core/Businesses/BusinessBuilding.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Locations/Player/PlayerSpawnPointsHelper.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Locations {

namespace Svc = ::Infrastructure::Services;

void PlayerSpawnSetup::ManualAwake() {
  if (!hero && Svc::Service::Has<Svc::GameFactory>()) hero = Svc::Service::Get<Svc::GameFactory>()->Player();
  if (Svc::Service::Has<Svc::GlobalData>()) Svc::Service::SetTo(globalData);
  // The city's buildings are placed earlier in the same pass; the first building of a key wins.
  for (const auto& building : Engine::FindObjectsOfType<::Core::Businesses::BusinessBuilding>()) {
    if (!building->PlayerSpawnpoint()) continue;
    spawnPlacesTable.emplace(building->LocationKey(),
                             Engine::Ptr<Engine::Transform>(building->PlayerSpawnpoint()->transform()));
  }
}

Engine::Transform* PlayerSpawnSetup::DefaultPoint() const {
  if (defaultSpawnPoint) return defaultSpawnPoint->transform();
  Engine::Log::Warning("PlayerSpawnSetup has no default spawn point; its own position is used.", this);
  return transform();
}

Engine::Transform* PlayerSpawnSetup::ChooseSpawnPoint() const {
  LocationKey last = globalData ? globalData->saveData->lastLocation.value() : LocationKey::None;
  if (IsCity() && last != LocationKey::CT_City) {
    auto it = spawnPlacesTable.find(last);
    return it != spawnPlacesTable.end() && it->second ? it->second.get() : DefaultPoint();
  }
  if (!IsCity() && last == LocationKey::CT_City) return DefaultPoint();
  // Back in the location the game was left in, or from one business to another.
  if (globalData && Svc::Service::Has<PlayerSpawnPointsHelper>()) {
    auto* registry = Svc::Service::Get<PlayerSpawnPointsHelper>();
    if (registry->IsInited()) {
      if (auto* point = registry->GetClosestSpawnPoint(globalData->saveData->playerSpawnpoint.value())) {
        return point->transform();
      }
    }
  }
  return DefaultPoint();
}

void PlayerSpawnSetup::ManualStart() {
  if (hero) {
    hero->SetPosition(ChooseSpawnPoint(), kEnableControlDelay, true);
  } else {
    Engine::Log::Error("There is no player to put at the spawn point.", this);
  }
  if (globalData) globalData->saveData->lastLocation.SetValue(currentLocationKey);
}

}  // namespace Core::Locations
