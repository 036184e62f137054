#pragma once
// Drives an actor spawner for a group of start places: once the watched building is up it
// spawns a customer every few seconds while a start place has room and sends it there.
#include <climits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"

namespace Core::Characters {
class ICharacter;
}
namespace Core::Characters::Actors {
class Actor;
}
namespace Core::Interactable {
class InteractablePlace;
}
namespace Core {
class UpgradableStuff;
class StuffBuilder;
class IBuildedCallbackOwner;
}

namespace Core::Spawners {

class ActorSpawner;

class AutoActorSpawn : public Engine::Behaviour {
 public:
  enum class TriggerType { None = 0, UpgradableStuff = 1, StuffBuilder = 2 };

  class CancellationToken {
   public:
    bool IsCancelled = false;
    void Cancel() { IsCancelled = true; }
  };

  static constexpr int kEndless = INT_MAX;

  // A spawned or filled customer was sent to a start place.
  Engine::Event<::Core::Characters::ICharacter*, ::Core::Interactable::InteractablePlace*> OnActorHasTask;
  Engine::Event<::Core::Characters::ICharacter*> OnActorSpawned;
  // The watched building is up (always true).
  Engine::Event<bool> OnBuilded;
  // The one on the same object unless authored.
  Engine::Ptr<ActorSpawner> actorSpawner;
  std::vector<Engine::Ptr<::Core::Interactable::InteractablePlace>> startPlaces;
  Engine::Vector2 firstSpawnRandomDelay{0.8f, 1.5f};
  Engine::Vector2 spawnRandomDelay{5.0f, 12.0f};
  TriggerType triggerType = TriggerType::UpgradableStuff;
  Engine::Ptr<::Core::UpgradableStuff> nameBoard;
  Engine::Ptr<::Core::StuffBuilder> stuffBuilder;
  bool isWork = true;
  Engine::RoutineHandle spawnActorsRoutine;
  std::vector<std::shared_ptr<CancellationToken>> runningTokens;

  // When set, EnableAutoSpawn and DisableAutoSpawn do nothing (the demand system drives it).
  bool IsExternalControll() const { return isExternalControll; }
  void SetIsExternalControll(bool value) { isExternalControll = value; }

  void EnableAutoSpawn();
  void DisableAutoSpawn();
  // `spawnCount` customers 0.4 to 0.5 s apart.
  void Spawn(int spawnCount);
  void StartAutoSpawn(Engine::Vector2 randomInterval, int spawnCount);
  // Cancels every running routine; a wait in progress still ends with one spawn.
  void StopAutoSpawn();
  bool IsCanSpawn() const;
  bool IsPlaceAvailable(::Core::Interactable::InteractablePlace* place) const;
  // The start places that can offer a slot and are active and enabled, shuffled. Reservations are
  // not looked at.
  std::vector<Engine::Ptr<::Core::Interactable::InteractablePlace>> GetAllPossibleActorSlots() const;
  // Sends a customer another spawner made; false, and the customer untouched, when no start
  // place has room.
  bool TryMoveActorToStartPlace(::Core::Characters::Actors::Actor* actor);
  void InvokeOnActorHasTask(::Core::Characters::ICharacter* character, ::Core::Interactable::InteractablePlace* place);

  bool IsBuilded() const;
  ActorSpawner* ActorSpawnerComponent() const { return actorSpawner.get(); }
  bool IsUpgradableStuffTrigger() const { return triggerType == TriggerType::UpgradableStuff; }
  bool IsStuffBuilderTrigger() const { return triggerType == TriggerType::StuffBuilder; }

  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Routine SpawnActors(Engine::Vector2 interval, int count, std::shared_ptr<CancellationToken> token);
  // Sends the customer to a random eligible place; false when there is none.
  bool SendToStartPlace(::Core::Characters::Actors::Actor* actor,
                        const std::vector<Engine::Ptr<::Core::Interactable::InteractablePlace>>& places);
  void NameBoard_OnStuffDisplayed(bool isBuilded);
  void Builder_OnBuilded(::Core::IBuildedCallbackOwner* owner);
  void StartPlace_OnSlotAvailable(::Core::Interactable::InteractablePlace* place);
  void ListenToStartPlaces();
  void StopListeningToStartPlaces();
  void StopListeningToTrigger();

  bool isExternalControll = false;
  bool listensToPlaces = false;
};

}  // namespace Core::Spawners
