#pragma once
// A condition a rewarded-placement spawner waits for; it tells its listeners when it is met.
#include <functional>

#include "engine/core/Component.h"

namespace Core::RvPlacements::Rules {

class SpawnRuleBase : public Engine::Behaviour {
 public:
  virtual void SubscribeOnRuleComplete(const Engine::Object* owner, std::function<void()> handler) = 0;
  virtual void UnsubscribeOnRuleComplete(const Engine::Object* owner) = 0;
  virtual bool IsComplete() const = 0;
};

}  // namespace Core::RvPlacements::Rules
