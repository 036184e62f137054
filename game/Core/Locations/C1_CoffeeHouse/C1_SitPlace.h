#pragma once
// A seat at a coffee house table. The seated customer orders one drawn item, consumes what is
// brought for `drinkTime`, stands up, walks on `standUpTime` later and pays the table's income when
// leaving the seat; the used item stays on the table as trash, and the table takes no one until a
// worker has cleaned it. A VIP visitor may reserve the seat.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Businesses/StyleType.h"
#include "game/Core/Interactable/H1_HotDogTruck/HotDogTruckPlaceOrder.h"
#include "game/Core/Interactable/SitChair_InteractablePlace.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core {
class UpgradableStuff;
}
namespace Core::Generation {
class ItemData_WeightedGenerator;
}
namespace Core::RvPlacements {
class ReservableSign;
}
namespace Core::UI {
class ProgressBar;
}

namespace Core::Locations::C1_CoffeeHouse {

class C1_SitPlace : public Core::Interactable::SitChair_InteractablePlace,
                    public Interactions::INeedInteraction,
                    public Interactions::INeedInteraction_Item,
                    public ReservableBase {
 public:
  using Item = Core::InteractableItems::Items::Item;
  using ItemHolder = Core::InteractableItems::ItemHolder;
  using ItemHolderBase = Core::InteractableItems::ItemHolderBase;
  using InteractablePlace = Core::Interactable::InteractablePlace;

  // The trash pops in and out with these.
  static constexpr float kTrashShowTime = 0.3f;
  static constexpr float kTrashHideTime = 0.4f;

  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<ItemHolder> itemsHolder;
  // The order bubble.
  Engine::Ptr<Core::UI::ProgressBar> itemBar;
  // The table; left unset, the first one among the parents.
  Engine::Ptr<Core::UpgradableStuff> upgradableStuff;
  float drinkTime = 6.0f;
  float standUpTime = 1.1f;
  Engine::Vector3 upgradeActorMoveOffset{0.0f};
  Engine::Vector3 upgradeActorScaleOffset{0.0f};
  float upgradeActorMoveTime = 0.0f;
  float upgradeActorScaleTime = 0.0f;
  Engine::AnimationCurve upgradeActorMoveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve upgradeActorScaleCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::Ptr<Core::RvPlacements::ReservableSign> reservedSign;
  Engine::Ptr<Engine::GameObject> trash;

  // The table is clean.
  bool IsInteractionComplete() const { return isInteractionComplete_; }
  // The order not yet delivered; none while no order is open.
  const ItemData* NeedItem() const { return order_.IsOpen() ? order_.NeedItemData().get() : nullptr; }
  // The customer who finished found no room ahead and waits at the front for some.
  bool IsWaitingToLeave() const { return isWaitingToLeave_; }

  // InteractablePlace.
  void OnValidate() override;
  void CompleteInteraction() override;
  bool IsInteractionAvailable() override;
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  // INeedInteraction: the dirty table.
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;

  // INeedInteraction_Item: the open order.
  Engine::Event<ItemsCarrierTask>& OnInteractionNeed_Item() override { return order_.onInteractionNeed_Item; }
  Engine::Event<ItemsCarrierTask>& OnInteractionComplete_Item() override { return order_.onInteractionComplete_Item; }
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;

  // IReservable.
  InteractablePlace* ReservedPlace() override { return this; }
  bool IsActive() const override { return IsActiveAndEnabled(); }
  void SetReserved() override;
  void SetNotReserved() override;

  // Takes the last item off the table, then the seated customer is sick.
  void PlaySickAnimation();

 protected:
  void Awake() override;
  void Start() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorEnter(Actor* actor) override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;
  void NextPlace_OnSlotAvailable(InteractablePlace* place) override;

  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  virtual void UpgradableStuff_OnVisualChanged(::StyleType style);
  virtual void UpgradableStuff_OnBuildComplete(Core::IBuildedCallbackOwner* owner);
  virtual void UpgradableStuff_OnBuildImmediately(Core::IBuildedCallbackOwner* owner);

 private:
  void FinishConsuming(Actor* actor, Item* item);
  void SendCustomerOn();
  void ShowTrash();
  void HideTrash();
  void StopListeningToBuildComplete();
  // The table's last item, out of the holder and back to its pool; false without one.
  bool DespawnLastItem(bool revertUse);

  Core::Interactable::HotDogTruckPlaceOrder order_;
  bool isInteractionComplete_ = true;
  bool isWaitingToLeave_ = false;
  Engine::Tweening::Sequence upgradeBounce_;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
  // What Subscribe reached, so Unsubscribe removes exactly that.
  Engine::Ptr<ItemHolder> subscribedItems_;
  Engine::Ptr<Core::UpgradableStuff> subscribedStuff_;
};

}  // namespace Core::Locations::C1_CoffeeHouse
