#pragma once
// A pooled customer. Places never move it directly: they hand it tasks through its task manager.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Characters/IItemHolderOwner.h"
#include "game/Core/Characters/IMovableObject.h"
#include "game/Core/Characters/Stats/IStatsOwner.h"

namespace Core::Characters {
class CharacterModel;
class CharacterItemHolder;
}
namespace Core::Interactions {
class Interactor;
}

namespace Core::Characters::Actors {

class ActorMover;
class ActorTaskManager;
class CharacterAnimatorController;

class Actor : public Engine::Behaviour,
              public IInteractableObject,
              public IMovableObject,
              public IItemHolderOwner,
              public IStatsOwner {
 public:
  // Raised for every customer that is despawned, after its own OnDespawn.
  static inline Engine::Event<Actor*> OnDespawn_static;

  // Filled from the customer's own object when left empty.
  Engine::Ptr<ActorTaskManager> taskManager;
  Engine::Ptr<ActorMover> mover;
  // Authored; else found on the customer's object or among its children when created.
  Engine::Ptr<CharacterAnimatorController> animator;
  Engine::Ptr<Core::Characters::CharacterModel> characterVisual;
  // The customer's stats asset; none for customers without stats.
  Engine::Ptr<Engine::Object> actorStats;
  // Authored; else found on the customer's object or among its children when created. The
  // interactor reports this customer to the areas it touches.
  Engine::Ptr<Core::Interactions::Interactor> interactor;
  Engine::Ptr<Core::Characters::CharacterItemHolder> itemsHolder;
  CharacterType characterType = CharacterType::Client;

  Engine::Event<> OnInited;
  Engine::Event<Actor*> OnDespawn;

  // A spawner calls this once the customer is placed; the template keeps its look.
  void Init();
  // Called only by the task manager's despawn.
  void InvokeOnDespawn();

  ActorTaskManager* TaskManager() const { return taskManager.get(); }
  ActorMover* Mover() const { return mover.get(); }
  Core::Interactions::Interactor* Interactor() const { return interactor.get(); }

  // The character contracts.
  CharacterType Type() const override { return characterType; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  bool IsMoving() const override;
  ::Core::InteractableItems::ItemHolderBase* ItemsHolder() const override;
  Engine::Object* StatHolder() const override { return actorStats.get(); }

  void Awake() override;
};

}  // namespace Core::Characters::Actors
