#include "game/Core/Locations/Player/PlayerSpawnSetup.h"

#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Locations {

void PlayerSpawnSetup::ManualStart() {
  namespace Svc = ::Infrastructure::Services;
  Engine::Ptr<::Core::Characters::Player::Hero> hero;
  if (Svc::Service::Has<Svc::GameFactory>()) hero = Svc::Service::Get<Svc::GameFactory>()->Player();
  if (!hero) {
    Engine::Log::Error("There is no player to put at the spawn point.", this);
    return;
  }
  hero->SetPosition(spawnPoint ? spawnPoint.get() : transform(), enableControlDelay, withGroundOffset);
}

}  // namespace Core::Locations
