#pragma once
// What the part states that work through one item holder share: the bar, the item the holder
// takes or gives, the offset of the holder from the car's part, the entry (bar shown empty, the
// holder placed by the car's part, its areas shown and its filter set to the item, the need
// published) and the exit (the bar hidden, the completion a delay later). A car without the part
// is logged by the member and the state exits at once, so the bay goes on without this step.
//
// Deliveries own their holder and listen to its adds and arrivals; removals take the holder of
// their spawner, put the old part in it as a hidden item and listen to its removals. A member
// says where the holder goes, what it does with the item, and what it leaves at the exit. A
// member built on a state without carry tasks publishes no need: nobody is sent.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolder.h"
#include "game/Core/InteractableItems/ItemSpawner.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarPartState.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

template <class Bar, class Base>
class CarHolderPartState : public Base {
 public:
  using Car = CarServiceState::Car;
  using CarPart = CarPartState::CarPart;
  using Item = CarPartState::Item;
  using ItemHolderBase = CarPartState::ItemHolderBase;
  using ItemHolder = ::Core::InteractableItems::ItemHolder;

  Engine::Ptr<Bar> progressBar;
  Engine::Ptr<::ItemData> itemData;
  Engine::Vector3 interactableAreaOffset{0.0f, 0.0f, 1.0f};

  void EnterState(Car* car) override {
    this->currentCar = car;
    ShowBar();
    if (!PlaceAt(car)) {
      ExitState(car);
      return;
    }
    ItemHolder* holder = Holder();
    holder->ShowInteractableAreas();
    holder->SetItemsFilter(Kind());
    AwaitItem();
  }

  void ExitState(Car* car) override {
    LeaveHolder(car);
    if (progressBar) progressBar->Hide(true);
    this->CompleteAfterDelay(car);
  }

 protected:
  ::ItemType Kind() const { return itemData ? itemData->Type() : ::ItemType::None; }
  virtual ItemHolder* Holder() const = 0;
  // The holder by the car's part (activated where it is switched off between cars) and its first
  // slot where the item belongs; false, with the missing part logged, when the car lacks it.
  virtual bool PlaceAt(Car* car) = 0;
  virtual void ShowBar() { CarPartState::ShowEmptyBar(progressBar.get()); }
  // Once the holder waits: one carry task for the item, brought to the holder.
  virtual void AwaitItem() {
    if constexpr (std::is_base_of_v<CarPartTaskState, Base>) this->PublishTask(Holder(), Kind());
  }
  // What the holder is left like at the exit, before the bar hides.
  virtual void LeaveHolder(Car* /*car*/) {}
};

// A delivery: the new item is brought into the state's own holder.
template <class Bar, class Base>
class CarPartDeliveryState : public CarHolderPartState<Bar, Base> {
 public:
  using typename CarHolderPartState<Bar, Base>::Car;
  using typename CarHolderPartState<Bar, Base>::Item;
  using typename CarHolderPartState<Bar, Base>::ItemHolder;
  using typename CarHolderPartState<Bar, Base>::ItemHolderBase;

  Engine::Ptr<ItemHolder> itemsHolder;

 protected:
  struct Startup {
    // Also told when an item's transfer into the holder begins, not only when it has arrived.
    bool listensToAdds = true;
    // The holder is switched off until a car needs it.
    bool deactivatesHolder = true;
  };

  explicit CarPartDeliveryState(Startup startup) : startup_(startup) {}

  ItemHolder* Holder() const override { return itemsHolder.get(); }

  void Awake() override {
    if (!itemsHolder) itemsHolder = this->template GetComponentInChildren<ItemHolder>(true);
    if (!this->progressBar) this->progressBar = this->template GetComponentInChildren<Bar>(true);
  }

  void Start() override {
    if (itemsHolder) {
      itemsHolder->OnItemAvailable.Add(this, &CarPartDeliveryState::ItemsHolder_OnItemAvailable);
      if (startup_.listensToAdds) itemsHolder->OnItemAdded.Add(this, &CarPartDeliveryState::ItemsHolder_OnItemAdded);
      if (startup_.deactivatesHolder) itemsHolder->gameObject()->SetActive(false);
      itemsHolder->HideInteractableAreas(false);
    }
    if (this->progressBar) this->progressBar->HideImmediately();
  }

  void OnDestroy() override {
    Base::OnDestroy();
    if (!itemsHolder) return;
    itemsHolder->OnItemAvailable.Remove(this, &CarPartDeliveryState::ItemsHolder_OnItemAvailable);
    if (startup_.listensToAdds) itemsHolder->OnItemAdded.Remove(this, &CarPartDeliveryState::ItemsHolder_OnItemAdded);
  }

  // The transfer into the holder has begun.
  virtual void ItemsHolder_OnItemAdded(ItemHolderBase* /*holder*/, Item* /*item*/) {}
  // The item has landed in its slot.
  virtual void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) = 0;

 private:
  Startup startup_;
};

// A removal: the old part waits, hidden, in the spawner's holder until somebody takes it out.
template <class Base>
class CarPartRemovalState : public CarHolderPartState<::Core::UI::ProgressBar, Base> {
 public:
  using typename CarHolderPartState<::Core::UI::ProgressBar, Base>::Car;
  using typename CarHolderPartState<::Core::UI::ProgressBar, Base>::Item;
  using typename CarHolderPartState<::Core::UI::ProgressBar, Base>::ItemHolder;
  using typename CarHolderPartState<::Core::UI::ProgressBar, Base>::ItemHolderBase;

  Engine::Ptr<::Core::InteractableItems::Items::ItemSpawner> itemsSpawner;

  ItemHolder* ItemsHolder() const { return itemsSpawner ? itemsSpawner->ItemsHolder().get() : nullptr; }

 protected:
  ItemHolder* Holder() const override { return ItemsHolder(); }

  void Start() override {
    subscribedHolder_ = ItemsHolder();
    if (subscribedHolder_) {
      subscribedHolder_->OnItemRemoved.Add(this, &CarPartRemovalState::ItemsHolder_OnItemRemoved);
      subscribedHolder_->HideInteractableAreas(false);
    }
    if (this->progressBar) this->progressBar->HideImmediately();
  }

  void OnDestroy() override {
    Base::OnDestroy();
    if (subscribedHolder_) subscribedHolder_->OnItemRemoved.Remove(this, &CarPartRemovalState::ItemsHolder_OnItemRemoved);
  }

  // The old part's item, hidden: the car's own part is what the player sees until somebody takes
  // it; then the carry task, with no holder to bring it to.
  void AwaitItem() override {
    if (auto item = itemsSpawner->SpawnItem(this->itemData.get(), false)) item->gameObject()->SetActive(false);
    this->PublishTask(nullptr, this->Kind());
  }

  void LeaveHolder(Car* /*car*/) override {
    if (auto* holder = ItemsHolder()) {
      holder->HideInteractableAreas(false);
      holder->SetItemsFilter(::ItemType::None);
    }
  }

  // A character has taken the item out of the holder.
  virtual void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item) = 0;

 private:
  Engine::Ptr<ItemHolder> subscribedHolder_;
};

}  // namespace Core::CarService
