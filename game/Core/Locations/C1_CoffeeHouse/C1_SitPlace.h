#pragma once
// A seat at a coffee house table. The seated customer orders one drawn item, consumes what is
// brought for `drinkTime`, stands up, walks on `standUpTime` later and pays the table's income when
// leaving the seat; the used item stays on the table as trash, and the table takes no one until a
// worker has cleaned it. A VIP visitor may reserve the seat.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/IBuildedCallbackOwner.h"
#include "game/Core/Interactable/H1_HotDogTruck/OrderingSeat.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core::RvPlacements {
class ReservableSign;
}
namespace Core::UI {
class ProgressBar;
}

namespace Core::Locations::C1_CoffeeHouse {

class C1_SitPlace : public Core::Interactable::OrderingSeat,
                    public Interactions::INeedInteraction,
                    public ReservableBase {
 public:
  using InteractablePlace = Core::Interactable::InteractablePlace;

  // The trash pops in and out with these.
  static constexpr float kTrashShowTime = 0.3f;
  static constexpr float kTrashHideTime = 0.4f;

  // The order bubble.
  Engine::Ptr<Core::UI::ProgressBar> itemBar;
  float drinkTime = 6.0f;
  float standUpTime = 1.1f;
  Engine::Ptr<Core::RvPlacements::ReservableSign> reservedSign;
  Engine::Ptr<Engine::GameObject> trash;

  // The table is clean.
  bool IsInteractionComplete() const { return isInteractionComplete_; }
  // The order not yet delivered; none while no order is open.
  const ItemData* NeedItem() const { return order_.IsOpen() ? order_.NeedItemData().get() : nullptr; }

  // InteractablePlace.
  void CompleteInteraction() override;
  bool IsInteractionAvailable() override;
  bool TryGetAvailableSlot(Engine::Ptr<ActorSlot>& slot) override;
  Engine::Transform* AssistantPoint() const override { return InteractablePlace::AssistantPoint(); }

  // INeedInteraction: the dirty table.
  Engine::Event<InteractionAssistantTask>& OnInteractionNeed() override { return onInteractionNeed_; }
  Engine::Event<InteractionAssistantTask>& OnInteractionComplete() override { return onInteractionComplete_; }
  bool TryGetNeedInteractionPlaces(std::vector<InteractionAssistantTask>& tasks) override;

  // INeedInteraction_Item: the open order.
  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;

  // IReservable.
  InteractablePlace* ReservedPlace() override { return this; }
  bool IsActive() const override { return IsActiveAndEnabled(); }
  void SetReserved() override;
  void SetNotReserved() override;

  // Takes the last item off the table, then the seated customer is sick.
  void PlaySickAnimation();

 protected:
  void Start() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void ActorsHolder_OnFirstActorLeft(Actor* actor) override;

  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void UpgradableStuff_OnVisualChanged(::StyleType style) override;
  virtual void UpgradableStuff_OnBuildComplete(Core::IBuildedCallbackOwner* owner);
  virtual void UpgradableStuff_OnBuildImmediately(Core::IBuildedCallbackOwner* owner);
  Core::UI::ProgressBar* OrderBar() const override { return itemBar.get(); }
  void OnConsumed(Actor* actor, Item* item) override;

 private:
  void ShowTrash();
  void HideTrash();
  void StopListeningToBuildComplete();
  // The table's last item, out of the holder and back to its pool; false without one.
  bool DespawnLastItem(bool revertUse);

  bool isInteractionComplete_ = true;
  Engine::Event<InteractionAssistantTask> onInteractionNeed_;
  Engine::Event<InteractionAssistantTask> onInteractionComplete_;
};

}  // namespace Core::Locations::C1_CoffeeHouse
