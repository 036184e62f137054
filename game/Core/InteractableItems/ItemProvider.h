#pragma once
// The transfer area of a holder: while a character that carries a stack stands in its trigger
// area, items move one at a time between the character's stack and the holder (an input provider
// takes from the character, an output provider gives to it). Each move is a short jump toward the
// destination cell and a follow into it; the destination reports the landing.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "game/Core/InteractableItems/Item.h"
#include "game/Core/InteractableItems/ItemSlot.h"
#include "game/Core/Interactions/InteractableArea.h"

namespace Core::InteractableItems {

class ItemHolderBase;
class ItemHolder;

enum class ProviderType { None = 0, Input = 1, Output = 2 };

class ItemProvider : public Engine::Behaviour {
 public:
  using Item = Items::Item;
  using Character = Core::Characters::IInteractableObject;
  // The character, the holder items leave and the holder they go to.
  using OnInteractionStartDelegate = Engine::Event<Character*, ItemHolderBase*, ItemHolderBase*>;

  Engine::Event<ItemProvider*, InteractableItems::ProviderType> OnProviderTypeChanged;
  Engine::Ptr<Core::Interactions::InteractableArea> interactableArea;
  InteractableItems::ProviderType providerType = InteractableItems::ProviderType::Input;
  // The pause after each moved item, in game seconds.
  float interactionDelay = 0.3f;
  float jumpHeight = 1.0f;
  float jumpDuration = 0.2f;
  // Where the jump's waypoint lies on the line from the item to its cell, as a share of it.
  float jumpDistance = 0.3f;
  Engine::Tweening::Ease jumpCurve = Engine::Tweening::Ease::Unset;
  float followDuration = 0.3f;
  // Position progress of the follow, and rotation and scale progress, by normalised time.
  Engine::AnimationCurve followCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  Engine::AnimationCurve followRotationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // The running transfer of each character in the area.
  std::vector<std::pair<Engine::Ptr<Character>, Engine::RoutineHandle>> routinesTable;
  // The follow stages this provider started.
  std::vector<Engine::RoutineHandle> animationRoutines;
  Engine::Ptr<ItemHolder> itemsHolder;
  // When set, used in place of the character's own stack.
  Engine::Ptr<ItemHolder> externItemsHolder;

  OnInteractionStartDelegate OnInteractionStart;
  Engine::Event<Items::Item*> OnAnimationStart;

  Core::Interactions::InteractableArea* InteractableArea() const { return interactableArea.get(); }
  bool IsWork() const { return isWork_; }
  void SetIsWork(bool value) { isWork_ = value; }
  InteractableItems::ProviderType ProviderType() const { return providerType; }

  void Init(ItemHolder* holder);
  // Running transfers keep their direction; the new type applies from the next character.
  void ChangeProviderType(InteractableItems::ProviderType type);

  void Interact(Character* character);
  void StopInteract(Character* character);
  // Moves items from source to destination until the next one cannot move, then ends.
  Engine::RoutineHandle InteractManual(ItemHolderBase* source, ItemHolderBase* destination);

  // The checks before a move, in order, stopping at the first that fails.
  bool IsCanInteract(ItemHolderBase* source, ItemHolderBase* destination, Engine::Ptr<Items::Item>& item);
  bool TryGetItem(ItemHolderBase* source, ItemHolderBase* destination, Engine::Ptr<Items::Item>& item) const;
  void AnimateItem(Items::Item* item, ItemHolderBase* destination);
  void TransferItem(Items::Item* item, ItemHolderBase* source, ItemHolderBase* destination);

  // Room in the output holder (output providers) or in the provider's own holder; each item of a
  // list is asked on its own.
  bool IsCanMoveItem(const Items::Item* item, const ItemHolderBase* outputHolder) const;
  bool IsCanMoveItem(const std::vector<Engine::Ptr<Items::Item>>& items, const ItemHolderBase* outputHolder) const;

  Engine::Ptr<ItemSlot> GetTargetSlot(const ItemHolderBase* holder) const;
  // The first empty cell, put on top of the stack when the holder holds an item.
  Engine::Ptr<ItemSlot> GetTargetSlotInStack(const ItemHolderBase* holder) const;

  void SetExternItemsHolder(ItemHolder* holder);
  void ClearExternHolder();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InteractableArea_OnEnterArea(Character* character) { Interact(character); }
  void InteractableArea_OnExitArea(Character* character) { StopInteract(character); }
  Engine::Routine TransferRoutine(Engine::Ptr<ItemHolderBase> source, Engine::Ptr<ItemHolderBase> destination,
                                  bool endWhenBlocked);
  void StopAllRoutines();

  bool isWork_ = true;
  Engine::Ptr<Core::Interactions::InteractableArea> subscribedArea_;
};

// The empty cell moves to where the holder's last item sits, lifted by that item's height.
void UpdateSlotsHeightOffset(const ItemHolderBase* holder, ItemSlot* emptySlot);

}  // namespace Core::InteractableItems
