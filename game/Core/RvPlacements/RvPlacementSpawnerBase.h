#pragma once
// The base of every rewarded-placement spawner. A spawner asks for a spot by raising its own
// spawn-attempt event with a reply handler; the placements controller answers within the raise.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class RvPlacementHolder;

namespace Core::RvPlacements {

class RvPlacementSpawnerBase : public Engine::Behaviour {
 public:
  // (granted, holder): the holder is none when refused.
  using Reply = std::function<void(bool, RvPlacementHolder*)>;
  using AttemptHandler = std::function<void(const Reply&)>;

  Engine::Template rvPlacementTemplate;
  float startAfterTime = 0.0f;
  float spawnCooldown = 0.0f;

  // Each concrete spawner keeps its own attempt event; `owner` removes the subscription again.
  virtual void SubscribeOnSpawnAttempt(const Engine::Object* owner, AttemptHandler handler) = 0;
  virtual void UnsubscribeOnSpawnAttempt(const Engine::Object* owner) = 0;
  virtual void Init() {}
};

}  // namespace Core::RvPlacements
