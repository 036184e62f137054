#pragma once
// A tree variable holding a manager spot; tasks name it with a SharedRef of the same value type.
#include <memory>

#include "engine/bt/SharedVariable.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"

namespace Core::Characters::Managers {

class SharedManagerSpawner : public Engine::Bt::SharedValue<Engine::Ptr<::Core::Spawners::ManagerSpawner>> {
 public:
  using SharedValue::SharedValue;
  // A new variable holding the spot.
  static std::shared_ptr<SharedManagerSpawner> From(Engine::Ptr<::Core::Spawners::ManagerSpawner> spawner) {
    return std::make_shared<SharedManagerSpawner>(std::move(spawner));
  }
};

using SharedManagerSpawnerRef = Engine::Bt::SharedRef<Engine::Ptr<::Core::Spawners::ManagerSpawner>>;

}  // namespace Core::Characters::Managers
