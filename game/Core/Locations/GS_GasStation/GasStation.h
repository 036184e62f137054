#pragma once
// A fuel pump: one parking slot for a customer's car. A parked car waits for a timed refuelling by
// the player or an assistant; its driver then gets out and walks the pump's next places (the
// cashier, the machines), comes back, gets in and the car leaves once the pump in front has no
// car. A pump announces itself a short while after its slot empties; a VIP visitor hears first.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::TrafficSystem {
class Car;
class CarSlot;
class PathNode;
}  // namespace Core::TrafficSystem

namespace Core::Interactable {

class GasStation : public InteractablePlace, public Interactions::INeedInteraction, public ReservableBase {
 public:
  using Car = ::Core::TrafficSystem::Car;

  Engine::Ptr<Engine::Animator> animator;
  // Set on the animator when a refuelling is done.
  std::string animTrigger = "Invoke";
  // The body that shakes when a refuelling is done.
  Engine::Ptr<Engine::Transform> gasStationBody;
  Engine::Vector3 shakeScale{0.0f};
  float shakeTime = 1.5f;
  float shakeDelay = 0.5f;
  // Its current settings' income is what the cashier takes for this pump; the pump opens once it
  // is displayed.
  Engine::Ptr<::Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<::Core::TrafficSystem::CarSlot> carSlot;
  Engine::Ptr<::Core::TrafficSystem::PathNode> pathNode;
  // The pump in front on the way out: a car here leaves only while that one has no car.
  Engine::Ptr<GasStation> blockingStation;
  // From the slot emptying to the pump announcing itself, in game seconds.
  float initDelay = 0.0f;

  Engine::Event<GasStation*> OnAvailable;
  Engine::Event<GasStation*> OnServiceComplete;
  // Raised just before OnAvailable, so a VIP visitor may take the pump before a regular car.
  Engine::Event<GasStation*> OnReadyToReserve;

  ::Core::UpgradableStuff* UpgradableStuff() const { return upgradableStuff.get(); }
  ::Core::TrafficSystem::PathNode* PathNode() const { return pathNode.get(); }
  ::Core::TrafficSystem::CarSlot* CarSlot() const { return carSlot.get(); }
  // False from a car's arrival until the refuelling is done.
  bool IsInteractionComplete() const { return isInteractionComplete; }
  // False from a car's arrival until the pump announces itself again.
  bool IsEmpty() const { return isEmpty; }
  // Whether the driver, sent on, found no free slot ahead and waits beside the car for one.
  bool IsDriverWaiting() const { return static_cast<bool>(waitingDriver); }

  void OnValidate() override;

  // InteractablePlace: the refuelling is the timed service; the driver stays in the car for it.
  bool IsInteractionAvailable() override;
  void CompleteInteraction() override;
  // Always the plain rule: the next places shuffled, the first with a free slot.
  bool GetAvailableSlotInNextPlace(Engine::Ptr<ActorSlot>& slot) override;
  // The delayed announcement; pumps never raise the base OnSlotAvailable.
  void InvokeOnSlotAvailable() override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  // INeedInteraction
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;

  // IReservable
  InteractablePlace* ReservedPlace() override { return this; }
  // Whether the car slot's object is active in the scene.
  bool IsActive() const override;
  void SetReserved() override;
  void SetNotReserved() override;

  // Sends the driver to a free slot of a next place and waits for him to come back to the car.
  void MoveActorToNextPlace(Actor* actor);
  // The car leaves now, or once the pump in front has announced itself.
  void TryToCompleteService();
  void CompleteService() { OnServiceComplete.Invoke(this); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Subscribe() override;
  void Unsubscribe() override;
  // The returning driver reached the car's seat.
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

 private:
  void UpgradableStuff_OnStuffDisplayed(bool displayed);
  void CarSlot_OnEnterToSlot(::Core::TrafficSystem::CarSlot* slot, Car* car);
  void CarSlot_OnExitFromSlot(::Core::TrafficSystem::CarSlot* slot, Car* car);
  void BlockingStation_OnAvailable(GasStation* station);
  void PlayCompleteAnimation();
  // Walks the waiting driver to a free next slot; false while there is none.
  bool SendDriverOn();
  void StopListeningForDriver();

  bool isInteractionComplete = true;
  bool isEmpty = true;
  bool isOpened = false;
  bool holderLent = false;
  Engine::Tweening::Tween availabilityCall;
  Engine::Tweening::Tween shakeTween;
  // The pump's own holder, given back when the car that lent its seats leaves.
  Engine::Ptr<::Core::Interactions::ActorHolder> ownHolder;
  Engine::Ptr<::Core::Interactions::ActorHolder> driverHolder;
  Engine::Ptr<Actor> waitingDriver;
  // What Subscribe reached, so Unsubscribe removes exactly that.
  Engine::Ptr<::Core::UpgradableStuff> subscribedStuff;
  Engine::Ptr<::Core::TrafficSystem::CarSlot> subscribedSlot;
  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea;
  Engine::Ptr<GasStation> waitedStation;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
};

}  // namespace Core::Interactable
