#pragma once
// What the restaurant's fryer, grill and oven share: a batch plays its own animation before the
// inputs are used and the products come out, and the first input's bar shows the stages (red with
// the missing item while waiting, filling over produceTime with the product's icon while cooking).
#include <functional>

#include "game/Core/Audio/AudioData.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"

namespace Core::Locations::RS_Restaurant {

class RS_KitchenProduceMachine : public Core::Interactable::Recept_ProduceMachine {
 public:
  float produceTime = 0.0f;
  // The holder of the first input.
  Engine::Ptr<ItemHolder> inputItemHolder;

  void Awake() override;
  void OnDestroy() override;

  void TryToMoveItemsToMachine() override;
  void CheckToShowBars() override;
  void CheckToHideBars() override;

  Core::UI::ProgressBar* ProgressBar() const;

 protected:
  // Plays one batch and calls `done` at its end; it must not call it once the machine is gone.
  virtual void PlayProduceAnimation(std::function<void()> done) = 0;
  // After the products of a batch are out.
  virtual void OnBatchEnd() {}

  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;

  // A looping sound kept until StopLoop; nothing while sounds are off.
  void StartLoop(::Audio::AudioData* sound, Engine::Transform* owner);
  void StopLoop();

 private:
  const ItemData* FirstOutput() const;

  Engine::Ptr<::Audio::AudioPlayer> loop_;
};

}  // namespace Core::Locations::RS_Restaurant
