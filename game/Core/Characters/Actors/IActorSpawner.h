#pragma once
// Anything that puts customers into a location and says so.
#include "engine/core/Event.h"

namespace Core::Characters {
class ICharacter;
}

namespace Core::Spawners {

class IActorSpawner {
 public:
  virtual ~IActorSpawner() = default;
  virtual Engine::Event<::Core::Characters::ICharacter*>& OnActorSpawned() = 0;
};

template <class T>
class ISpawner {
 public:
  virtual ~ISpawner() = default;
  virtual Engine::Ptr<T> Spawn() = 0;
};

}  // namespace Core::Spawners
