#pragma once
// The manager character: idle at its spot until hired, then its behaviour tree walks it to the
// money lying in the location, which it picks up by touch and credits to the player with its own
// income multipliers. Its stats are those of its hire kind, loaded on every spawn.
#include <cstdint>
#include <string>

#include "engine/bt/BehaviorTreeComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ManagerSpawner.h"
#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/Managers/BehaviorVariable.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"

class ManagerData;
class ManagerOfferTrigger;
namespace Core::Characters::Actors {
class CharacterAnimatorController;
}
namespace Core::Interactions {
class Interactor;
}
namespace Core::UI::Managers {
class ManagerWorldUI;
}

namespace Core::Characters::Managers {

class Manager : public Engine::Behaviour,
                public ::Core::Characters::IStatsOwner,
                public ::Core::Characters::IInteractableObject,
                public ::Core::Characters::ICanResourceCollect {
 public:
  static constexpr float kPurchaseAnimationSeconds = 2.0f;

  Engine::Ptr<Engine::Bt::BehaviorTreeComponent> behaviorTree;
  Engine::Ptr<::Core::Interactions::Interactor> interactor;
  Engine::Ptr<Actors::CharacterAnimatorController> characterAnimatorController;
  Engine::Ptr<::ManagerOfferTrigger> managerOfferTrigger;
  Engine::Ptr<::Core::UI::Managers::ManagerWorldUI> managerWorldUI;
  BehaviorVariable<Engine::Ptr<Actors::ActorMover>> actorMover;
  BehaviorVariable<Engine::Ptr<Engine::Transform>> homePoint;
  BehaviorVariable<Engine::Ptr<::Core::Spawners::ManagerSpawner>> managerSpawner;
  Engine::Ptr<::ManagerData> managerData;
  OnResourcePickupedDelegate OnResourceCollected;

  ::Core::Spawners::ManagerSpawner::ManagerType ManagerType() const { return managerType; }
  void SetManagerType(::Core::Spawners::ManagerSpawner::ManagerType type) { managerType = type; }

  void Spawn(::ManagerData* data, ::Core::Spawners::ManagerSpawner* spawner);
  void Init();
  void SetVariablesToBehavior();

  // The stats of the hire kind: permanent or temporary; none until they have loaded.
  Engine::Object* StatHolder() const override;
  CharacterType Type() const override { return CharacterType::Manager; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  OnResourcePickupedDelegate& OnResourceCollectedEvent() override { return OnResourceCollected; }
  // (g x value) x m in single precision, truncated; a negative or NaN product credits nothing and
  // one beyond 64 bits the largest amount.
  void HandleCollect(::Core::Income::ResourceItem* resource, ::Infrastructure::Currencies::CurrencyType type,
                     uint64_t value, const std::string& place) override;

  bool IsCanMove() const;
  void SetIsCanMove(bool value);
  bool HasArrived(Engine::Transform* target) const;
  // Stands still and spins; walks again 2 s later, whatever the time scale.
  void PurchaseAnimation();

 protected:
  void Update() override;

 private:
  void LoadStats(bool permanent);

  ::Core::Spawners::ManagerSpawner::ManagerType managerType = ::Core::Spawners::ManagerSpawner::ManagerType::Permanently;
  // Counts the spawns, so that the loads of an earlier spawn do not finish a later one.
  int spawnNumber_ = 0;
};

}  // namespace Core::Characters::Managers
