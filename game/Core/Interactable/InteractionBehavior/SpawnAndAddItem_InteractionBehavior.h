#pragma once
// Creates items of a kind straight into holders, landed: a set holder, the served customer's, or
// those of the characters at the place's area. A holder without a free cell gets nothing.
// Completes inside its start, also when nothing was created.
#include <cstdint>
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/GenerateItem_InteractionBehavior.h"
#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::Interactable::InteractionBehavior {

class SpawnAndAddItem_InteractionBehavior : public InteractionBehaviorBase {
 public:
  enum class AddMode : int32_t { Holder = 0, Interactor = 1, Actor = 2 };
  enum class InteractorMode : int32_t { Default = 0, Area = 1, Place = 2 };

  AddMode addMode = AddMode::Holder;
  Engine::Ptr<::Core::InteractableItems::ItemHolderBase> itemsHolderBase;
  InteractorMode interactorMode = InteractorMode::Default;
  Engine::Ptr<::Core::Interactions::InteractableArea> interactableArea;
  Engine::Ptr<InteractablePlace> customInteractablePlace;
  bool withAnimation = true;
  bool isUseGenerateItemBehavior = true;
  Engine::Ptr<GenerateItem_InteractionBehavior> itemToSpawn;
  Engine::Ptr<::ItemData> itemDataToSpawn;

  bool IsHolderMode() const { return addMode == AddMode::Holder; }
  bool IsInteractorMode() const { return addMode == AddMode::Interactor; }
  bool IsCustomInteractableArea() const { return IsInteractorMode() && interactorMode == InteractorMode::Area; }
  bool IsCustomInteractablePlace() const { return IsInteractorMode() && interactorMode == InteractorMode::Place; }
  const ::ItemData* GetItemData() const;

  void DoNeedInteraction() override;
  // Restoring a chain position still creates the items.
  void CompleteImmediately() override;

 private:
  std::vector<::Core::InteractableItems::ItemHolderBase*> CandidateHolders() const;
  // The number of holders that got an item.
  int SpawnItems();
};

}  // namespace Core::Interactable::InteractionBehavior
