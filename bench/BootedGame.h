#pragma once
// Boots the shipped game in the current world until its loop state has the hero under the player's
// control in the given location; the benchmarks that measure real content start from there.
#include "content/Content.h"
#include "engine/core/Core.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Infrastructure/EntryPoint/GameLoader.h"
#include "game/Infrastructure/GameStates/GameLoopState.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"

namespace Bench {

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
