#pragma once
// A toilet: one customer at a time sits behind a closing door for a fixed time, pays the
// equipment's current income and wears down a supply item that assistants bring. Every
// maxItemConsumeIndex-th use consumes the item and asks for a new one; customers are only routed
// here while an item is in place. There is no worker service.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Interactable/InteractablePlace.h"

class ItemData;
namespace Engine {
class Collider;
}
namespace Core {
class UpgradableStuff;
}
namespace Core::Generation {
class ItemData_WeightedGenerator;
}
namespace Core::InteractableItems {
namespace Items { class Item; }
class ItemHolder;
class ItemHolderBase;
}  // namespace Core::InteractableItems

namespace Core::Interactable {

class Restroom : public InteractablePlace, public Interactions::INeedInteraction_Item {
 public:
  static constexpr float kUseTime = 7.0f;
  static constexpr float kStandUpTime = 0.6f;
  static constexpr float kDoorOpenDelay = 1.1f;
  static constexpr float kDoorTweenTime = 0.1f;

  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<Core::InteractableItems::ItemHolder> itemsHolder;
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  Engine::Ptr<Engine::Collider> playerCollider;
  Engine::Ptr<Engine::Collider> doorsTrigger;
  Engine::Ptr<Engine::Transform> sitPlace;
  float sitTime = 0.5f;
  Engine::Tweening::Ease sitEase = Engine::Tweening::Ease::Linear;
  Engine::Ptr<Engine::Transform> lid;
  float lidRotateTime = 0.3f;
  Engine::Vector3 lidCloseRotation{0.0f};
  Engine::Vector3 lidOpenRotation{0.0f};
  Engine::Tweening::Ease lidRotateCurve = Engine::Tweening::Ease::Linear;
  // Customers served since the current item landed.
  int itemConsumeIndex = 0;
  int maxItemConsumeIndex = 2;
  Engine::Tweening::Tween doorsTween;

  // The item asked for now; none once it has landed.
  ItemData* NeedItem() const { return needItem.get(); }

  void GenerateNeedItemTask();
  void TakeThePlace();


  // Only while a supply item is in place; the holder's free slot is handed out either way.
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override;

  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return onInteractionNeed_Item_; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return onInteractionComplete_Item_; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;

  // A served customer who found no room ahead and waits in the restroom to leave.
  bool IsCustomerWaitingToLeave() const { return static_cast<bool>(leavingActor); }

 protected:
  void Awake() override;
  void OnDestroy() override;

  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;
  virtual void UpgradableStuff_OnStuffDisplayed(bool isDisplayed);
  virtual void ItemsHolder_OnItemAvailable(Core::InteractableItems::ItemHolderBase* holder,
                                           Core::InteractableItems::Items::Item* item);

 private:
  void StandUp(Actor* actor);
  void OpenDoors(Actor* actor);
  // Next places first, then the despawn place; with neither the customer waits for room.
  void SendOn(Actor* actor);
  ItemsCarrierTask NewTask(::ItemType type);

  Engine::Ptr<ItemData> needItem;
  Engine::Ptr<Actor> leavingActor;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff;
  Engine::Event<ItemsCarrierTask> onInteractionNeed_Item_;
  Engine::Event<ItemsCarrierTask> onInteractionComplete_Item_;
};

}  // namespace Core::Interactable
