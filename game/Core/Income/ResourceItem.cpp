#include "game/Core/Income/ResourceItem.h"

#include "game/Core/Characters/ICanResourceCollect.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Interactions/Interactor.h"

namespace Core::Income {

void ResourceItem::OnTriggerEnter(Engine::Collider* other) {
  if (!isCollectable || !other) return;
  auto* interactor = other->GetComponent<::Core::Interactions::Interactor>().get();
  auto* character = interactor && interactor->getCharacter ? interactor->getCharacter() : nullptr;
  if (!character) return;
  if ((character->Type() & collectableTypes) == ::Core::Characters::CharacterType::None) return;
  auto collector = character->SceneObject()->GetComponent<::Core::Characters::ICanResourceCollect>();
  if (!collector) return;
  LocationResourceHelper::PickupResource(collector.get(), this, currencyType, value, kPlace);
  isCollectable = false;
  OnCollected.Invoke(this);
}

}  // namespace Core::Income
