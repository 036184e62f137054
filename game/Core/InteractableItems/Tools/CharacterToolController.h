#pragma once
// Puts a tool that lands in the character's carried stack into the hand it is made for, and gives
// it its former place back when it leaves the stack. Other items are left alone.
#include <map>

#include "engine/core/Core.h"
#include "game/Core/Characters/IVisualOwner.h"
#include "game/Core/InteractableItems/ItemHolderBase.h"
#include "game/Core/InteractableItems/Tools/HandType.h"

namespace Core::InteractableItems::Tools {

class Tool;

class CharacterToolController : public Engine::Behaviour {
 public:
  using Item = Items::Item;
  Engine::Ptr<ItemHolderBase> characterItemsHolder;
  Engine::Ptr<::Core::Characters::IVisualOwner> actorVisual;
  std::map<HandType, Engine::Ptr<Engine::Transform>> actorHands;

  // Called once by the owning character, after its model is set up.
  void Init(::Core::Characters::IVisualOwner* owner);
  ::Core::Characters::IVisualOwner* ActorVisual() const { return actorVisual.get(); }

  void AddTool(Tool* tool);
  void RemoveTool(Tool* tool);

  void OnDestroy() override;

 private:
  void ItemsHolder_OnItemAvailable(ItemHolderBase* holder, Item* item);
  void ItemsHolder_OnItemRemoved(ItemHolderBase* holder, Item* item);
  void Unsubscribe();

  Engine::Ptr<ItemHolderBase> subscribedHolder_;
};

}  // namespace Core::InteractableItems::Tools
