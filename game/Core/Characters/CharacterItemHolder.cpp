#include "game/Core/Characters/CharacterItemHolder.h"

#include "engine/core/Transform.h"
#include "engine/devices/Haptics.h"
#include "game/Core/InteractableItems/ICharacterHandTakeableBehavior.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::Characters {

using ::Core::InteractableItems::ICharacterHandTakeableBehavior;
using ::Core::InteractableItems::ItemHolderBase;
using ::Core::InteractableItems::ItemSlot;

void CharacterItemHolder::Init(ICharacter* owner) {
  character = owner;
  ItemHolderBase::Init(owner);
  characterType = owner ? owner->Type() : CharacterType::None;
}

void CharacterItemHolder::AddItem(Item* item, bool isInvokeEvents) {
  ItemHolderBase::AddItem(item, isInvokeEvents);
  Engine::Ptr<ICharacterHandTakeableBehavior> handTakeable;
  if (item && item->TryGetInteractableItemsBehavior(handTakeable)) handTakeable->Take();
}

void CharacterItemHolder::RemoveItem(Item* item, bool isChangeItemsOrder, bool isInvokeEvents, bool isClearSlot) {
  ItemHolderBase::RemoveItem(item, isChangeItemsOrder, isInvokeEvents, isClearSlot);
  if (characterType == CharacterType::Player) {
    Engine::Haptics::Light();
    if (::Infrastructure::Services::AdsProvider::IsInterstitialAvailable("int_action_complete", 0)) {
      ::Infrastructure::Services::AdsProvider::ShowInterstitial("int_action_complete", nullptr);
    }
  }
  Engine::Ptr<ICharacterHandTakeableBehavior> handTakeable;
  if (item && item->TryGetInteractableItemsBehavior(handTakeable)) handTakeable->RevertTake();
}

void CharacterItemHolder::InvokeOnItemAvailable(Item* item) {
  if (characterType == CharacterType::Player) Engine::Haptics::Light();
  ItemHolderBase::InvokeOnItemAvailable(item);
}

void CharacterItemHolder::ChangeItemsOrder() {
  ItemHolderBase::ChangeItemsOrder();
  const size_t held = itemsSlotsMap.Count();
  for (size_t i = 1; i < held && i < slots.size(); ++i) {
    ItemSlot* below = slots[i - 1].get();
    ItemSlot* slot = slots[i].get();
    if (!below || !slot) continue;
    Engine::Transform* t = slot->transform();
    t->SetPosition(below->transform()->position());
    // Then raised along its parent's up axis by the height of the item below.
    const Item* under = below->item.get();
    const float height = under && under->Bounds() ? under->Bounds()->localScale().y : 0.0f;
    Engine::Vector3 local = t->localPosition();
    local.y += height;
    t->SetLocalPosition(local);
  }
}

}  // namespace Core::Characters
