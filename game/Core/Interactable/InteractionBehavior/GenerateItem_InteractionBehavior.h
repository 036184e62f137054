#pragma once
// Chooses the item kind that later steps of the chain ask for: from a weighted generator or a
// fixed kind. It chooses once when set up, so steps that read the kind at their own set-up see
// one, and again at every start, 0.1 s (real time) before it completes.
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"

namespace Core::Interactable::InteractionBehavior {

class GenerateItem_InteractionBehavior : public InteractionBehaviorBase {
 public:
  bool isUsedItemGenerator = true;
  Engine::Ptr<Core::Generation::ItemData_WeightedGenerator> itemType_WeightedGenerator;
  Engine::Ptr<::ItemData> itemData;
  Engine::Ptr<::ItemData> needItem;

  // The kind chosen last.
  ::ItemData* NeedItem() const { return needItem.get(); }

  void Init() override;
  void DoNeedInteraction() override;

 private:
  void Choose();
};

}  // namespace Core::Interactable::InteractionBehavior
