#pragma once
// A pooled customer. Places never move it directly: they hand it tasks through its task manager.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/CharacterType.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/InteractableItems/Tools/CharacterToolController.h"

namespace Core::Characters {
class CharacterModel;
class CharacterItemHolder;
class CharacterIKController;
}
namespace Core::Interactions {
class Interactor;
}
namespace Core::InteractableItems {
class ItemHolderBase;
}
namespace Core::InteractableItems::Items {
class Item;
}
class SkinData;
namespace Core::TrafficSystem {
class Car;
}

namespace Core::Characters::Actors {

class ActorTaskManager;
class CharacterAnimatorController;

class Actor : public Engine::Behaviour, public ::Core::Characters::ICharacter, public ActorMover::IFrameListener {
 public:
  // Raised for every customer that is despawned, after its own OnDespawn.
  static inline Engine::Event<Actor*> OnDespawn_static;
  // Raised when the enter-car or exit-car animation has ended.
  Engine::Event<Actor*> OnEnterCar;
  Engine::Event<Actor*> OnExitCar;

  // The customer's stats holder; none for customers without stats.
  Engine::Ptr<Engine::Object> actorStats;
  // Filled from the customer's own object when left empty.
  Engine::Ptr<ActorTaskManager> taskManager;
  // Authored; else found on the customer's object or among its children when created.
  Engine::Ptr<CharacterAnimatorController> animator;
  Engine::Ptr<ActorMover> mover;
  Engine::Ptr<::Core::Characters::CharacterModel> characterVisual;
  // The interactor reports this customer to the areas it touches.
  Engine::Ptr<::Core::Interactions::Interactor> interactor;
  Engine::Ptr<::Core::Characters::CharacterItemHolder> itemsHolder;
  Engine::Ptr<::Core::Characters::CharacterIKController> ikController;
  CharacterType characterType = CharacterType::Client;
  // The car it belongs to or rides in, if any.
  Engine::Ptr<::Core::TrafficSystem::Car> CurrentCar;
  std::function<void()> onEnterToCarCallback;
  std::function<void()> onExitFromCarCallback;
  // Customers have none unless one is set.
  Engine::Ptr<::Core::InteractableItems::Tools::CharacterToolController> toolController;
  PersonType CharacterSexType = PersonType::Male;

  Engine::Event<> OnInited;
  Engine::Event<Actor*> OnDespawn;

  // A spawner that chooses the look: sex and skin, then OnInited.
  void Init(const ::SkinData& skin, PersonType heroType);
  // A spawner whose template already has its look.
  void Init();
  // Walks to the first empty seat of the car; the agent goes off on arrival.
  void MoveToCar(::Core::TrafficSystem::Car* car, std::function<void()> callback);
  // The callback runs when the enter animation ends, before OnEnterCar.
  void EnterCar(std::function<void()> callback);
  // The callback runs once the customer is back on the navigation mesh, before OnExitCar.
  void ExitCar(std::function<void()> callback);
  float GetNeedTimeToMoveToPoint(const Engine::Vector3& pos) const;
  // Called only by the task manager's despawn.
  void InvokeOnDespawn();

  ActorTaskManager* TaskManager() const { return taskManager.get(); }
  ActorMover* Mover() const { return mover.get(); }
  ::Core::Interactions::Interactor* Interactor() const { return interactor.get(); }
  void SetToolController(::Core::InteractableItems::Tools::CharacterToolController* controller) {
    toolController = controller;
  }

  // The character contracts.
  ::Core::InteractableItems::Tools::CharacterToolController* ToolController() const override {
    return toolController.get();
  }
  CharacterAnimatorController* AnimatorController() const override { return animator.get(); }
  ::Core::Characters::CharacterIKController* IkController() const override { return ikController.get(); }
  ::Core::Characters::CharacterModel* Visual() const override { return characterVisual.get(); }
  CharacterType Type() const override { return characterType; }
  Engine::GameObject* SceneObject() const override { return gameObject(); }
  bool IsMoving() const override;
  ::Core::InteractableItems::ItemHolderBase* ItemsHolder() const override;
  Engine::Object* StatHolder() const override { return actorStats.get(); }

  void Awake() override;
  // Every frame, from the mover: the walk into the animation.
  void OnMoverFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ItemsHolder_OnFirstItemAdded(::Core::InteractableItems::ItemHolderBase* holder,
                                    ::Core::InteractableItems::Items::Item* item);
  void ItemsHolder_OnLastItemRemoved(::Core::InteractableItems::ItemHolderBase* holder,
                                     ::Core::InteractableItems::Items::Item* item);
  void EventsHandler_OnEnterCarAnimationEnd();
  void EventsHandler_OnExitCarAnimationEnd();
  // The enter and exit animations move the model by root motion; the root takes its pose after.
  void SetTransformToModelPosition();
};

}  // namespace Core::Characters::Actors
