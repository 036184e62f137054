#pragma once
// One weaving place of the clothing factory's loom: a recipe machine that does not start on its
// own when cotton lands (its loom picks the place), reserves the slot it weaves, shows the thread
// and the fabric growing, and puts the fabric out when the weaving ends. The woven cotton goes back
// to its pool then, so each weaving leaves no item behind.
#include "engine/tween/Tween.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Locations/CF_ClothingFactory/CottonLoomResources.h"

namespace Core::Locations::CF_ClothingFactory {

class CF_CottonLoom_ProducePlace : public Core::Interactable::Recept_ProduceMachine {
 public:
  Engine::Ptr<CottonLoomResources> resources;
  Engine::Ptr<Engine::Transform> loomFabric;
  Engine::Ptr<Engine::Transform> outputFabric;
  Engine::Vector3 fabricEndScale{1.0f, 0.95f, 0.95f};
  Engine::Vector3 outputItemStartScale{1.0f, 0.45f, 0.45f};
  float produceAnimationTime = 3.0f;
  float outputAnimationTime = 2.0f;

  // The holder of the first input.
  Engine::Ptr<ItemHolder> inputItemHolder;
  // The slot and thread being woven; none while idle.
  CottonLoomResources::InputResource* inputResource = nullptr;
  // The fabric was taken from the output.
  Engine::Event<> OnItemRemoved;

  bool IsBusy() const { return isBusy; }
  bool IsFull() const { return output_ItemSpawner && output_ItemSpawner->IsFull(); }
  Core::UI::ProgressBar* ProgressBar() const;
  bool IsWeaving() const { return weaving_.IsActive(); }

  void StartProduce() { TryToMoveItemsToMachine(); }
  void TryToMoveItemsToMachine() override;
  void MoveItemsToMachine() override;
  void RemoveItem(ItemHolderBase* holder, Item* item) override;

  void Awake() override;

 protected:
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item) override;
  void ItemsSpawner_OnItemRemoved(ItemHolderBase* holder, Item* item) override;

 private:
  void PlayWeaving(Core::InteractableItems::ItemSlot* slot);
  void CompleteWeaving();

  Engine::Ptr<Item> wovenItem_;
  Engine::Tweening::Sequence weaving_;
};

}  // namespace Core::Locations::CF_ClothingFactory
