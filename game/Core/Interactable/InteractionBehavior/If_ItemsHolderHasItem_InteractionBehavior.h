#pragma once
// The older statement step: branches on whether a holder, the customer's holder or the customer
// itself (as an item) holds one of a set of kinds. Either branch may be empty, and then the
// statement completes at once; it never finishes its branch step. Obsolete: new chains use the
// generic condition steps.
#include <vector>

#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class If_ItemsHolderHasItem_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class EItemsSource { Scene = 0, Actor = 1, ItemActor = 2 };

  EItemsSource itemsSource = EItemsSource::Scene;
  Engine::Ptr<Core::InteractableItems::ItemHolderBase> itemsHolder;
  // The presence that counts as true.
  bool hasItem = true;
  ::ItemType expectedItem = ::ItemType::Any;
  std::vector<::ItemType> additionalItems;
  Engine::Ptr<InteractionBehaviorBase> trueAction;
  Engine::Ptr<InteractionBehaviorBase> falseAction;

  bool IsSceneItemsSource() const { return itemsSource == EItemsSource::Scene; }
  // A new list: the expected kind, then the additional ones.
  std::vector<::ItemType> ExpectedItems() const;

  void Init() override;
  void DoNeedInteraction() override;

  void OnDestroy() override;

 private:
  bool Condition() const;
  void True_OnCompleteInteraction(InteractionBehaviorBase* step);
  void False_OnCompleteInteraction(InteractionBehaviorBase* step);
};

}  // namespace Core::Interactable::InteractionBehavior
