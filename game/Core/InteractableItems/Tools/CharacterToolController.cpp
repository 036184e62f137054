/*
 * Listens to a holder's available and removed events and, when the item is a tool, has its
 * takeable part take the matching hand as parent or revert. Init must come first, since it fills
 * the hand map and makes the subscriptions; OnDestroy ends them.
 */
#include "game/Core/InteractableItems/Tools/CharacterToolController.h"

#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"
#include "game/Core/InteractableItems/Tools/Tool.h"

namespace Core::InteractableItems::Tools {

void CharacterToolController::Init(::Core::Characters::IVisualOwner* owner) {
  actorVisual = owner;
  // Without an owner or a model the map stays as it was.
  if (auto* model = owner ? owner->Visual() : nullptr) {
    actorHands[HandType::Right] = Engine::Ptr<Engine::Transform>(model->RightHand());
    actorHands[HandType::Left] = Engine::Ptr<Engine::Transform>(model->LeftHand());
  }
  // Dropping the old subscription first keeps a second Init from adding the handlers twice. The
  // holder is remembered separately, so removal reaches the right one even if characterItemsHolder
  // is replaced.
  Unsubscribe();
  subscribedHolder_ = characterItemsHolder;
  if (!subscribedHolder_) return;
  subscribedHolder_->OnItemAvailable.Add(this, &CharacterToolController::ItemsHolder_OnItemAvailable);
  subscribedHolder_->OnItemRemoved.Add(this, &CharacterToolController::ItemsHolder_OnItemRemoved);
}

void CharacterToolController::OnDestroy() { Unsubscribe(); }

void CharacterToolController::Unsubscribe() {
  if (!subscribedHolder_) return;
  subscribedHolder_->OnItemAvailable.Remove(this, &CharacterToolController::ItemsHolder_OnItemAvailable);
  subscribedHolder_->OnItemRemoved.Remove(this, &CharacterToolController::ItemsHolder_OnItemRemoved);
  subscribedHolder_ = nullptr;
}

void CharacterToolController::ItemsHolder_OnItemAvailable(ItemHolderBase* /*holder*/, Item* item) {
  if (auto* tool = dynamic_cast<Tool*>(item)) AddTool(tool);
}

void CharacterToolController::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  if (auto* tool = dynamic_cast<Tool*>(item)) RemoveTool(tool);
}

void CharacterToolController::AddTool(Tool* tool) {
  if (!tool) return;
  Engine::Ptr<ITakeableBehavior> takeable;
  if (!tool->TryGetInteractableItemsBehavior(takeable)) return;
  // Looked up with find so that a missing hand adds no entry to the map; Take then gets a null
  // parent.
  auto hand = actorHands.find(tool->ToolHandType());
  takeable->Take(hand != actorHands.end() ? hand->second.get() : nullptr);
}

void CharacterToolController::RemoveTool(Tool* tool) {
  if (!tool) return;
  Engine::Ptr<ITakeableBehavior> takeable;
  if (tool->TryGetInteractableItemsBehavior(takeable)) takeable->RevertTake();
}

}  // namespace Core::InteractableItems::Tools
