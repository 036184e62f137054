#pragma once
// The one-input machine with a second input stack: one item of each kind makes one product.
#include "game/Core/Interactable/OneToOne_ProduceMachine.h"

// The base is itself kept only for the machines that still use it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Core::Interactable {

class [[deprecated("Use Recept_ProduceMachine")]] TwoToOne_ProduceMachine : public OneToOne_ProduceMachine {
 public:
  Engine::Ptr<ItemHolder> secondInput_ItemsHolder;
  Engine::Ptr<Core::UI::ProgressBar> secondInput_ProgressBar;
  ItemType secondInput_ItemType = ItemType::None;

  bool TryGetNeedItem(std::vector<ItemsCarrierTask>& tasks) override;
  void Awake() override;
  void TryToMoveItemsToMachine() override;
  void CheckToHideBars() override;
  void CheckToShowBars() override;
  bool CheckToCanSpawn() override;
  virtual void MoveSecondItemToMachine();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;
  virtual void SecondInput_ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);

 private:
  Engine::Ptr<ItemHolder> subscribedSecond_;
};

}  // namespace Core::Interactable

#pragma GCC diagnostic pop
