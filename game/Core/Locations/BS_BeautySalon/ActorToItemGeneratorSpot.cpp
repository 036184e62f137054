#include "game/Core/Locations/BS_BeautySalon/ActorToItemGeneratorSpot.h"

#include "engine/core/GameObject.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

using Core::Characters::Actors::Helpers::ItemActorHelper;
using Core::InteractableItems::ItemActorTypeActionHelper;
using Core::InteractableItems::Tools::TransferableCharacter;

ItemType ActorToItemGeneratorSpot::OutputTypeFor(const std::vector<GeneratorNode>& nodes, const Actor* actor) {
  ItemType type = ItemType::None;
  for (const auto& node : nodes) {
    if (node.InputType == ItemType::Any) {
      type = node.OutputType;
      break;
    }
  }
  auto own = actor ? actor->gameObject()->GetComponent<ItemActorTypeActionHelper>() : nullptr;
  if (!own) return type;
  for (const auto& node : nodes) {
    if (node.InputType == own->WorkActorType()) return node.OutputType;
  }
  return type;
}

void ActorToItemGeneratorSpot::GenerateItem(ItemType type) {
  if (!workItem_) return;
  CarriedCustomerSpotParts::GenerateItem(type, BS_UndressingSpot::SpriteFor(visualSettings, type), workActorHelper.get(),
                                         *this, *workItem_);
}

void ActorToItemGeneratorSpot::ActorsHolder_OnActorReserve(ActorSlot* /*slot*/, Actor* actor) {
  if (!actor) return;
  auto item = actor->gameObject()->GetComponent<TransferableCharacter>();
  if (!item) return;
  auto helper = actor->gameObject()->GetComponent<ItemActorHelper>();
  workActorHelper = helper;
  if (!helper) return;
  workItem_ = item;
  const ItemType type = GetOutputItemType(actor);
  GenerateItem(type);
  if (EnterCustomer(*actor, *item)) parts_.OnItemSpawned.Invoke(this, type);
}

bool ActorToItemGeneratorSpot::IsInteractionAvailable() { return IsPickUpAvailable(GetOutputItemType(HandedOverActor())); }

void ActorToItemGeneratorSpot::NextPlace_OnSlotAvailable(InteractablePlace* /*place*/) {
  if (progressBar) {
    progressBar->HideText();
    progressBar->ChangeToRedBar(false);
  }
  Engine::Ptr<ActorSlot> slot;
  if (TryGetAvailableSlot(slot)) InvokeOnSlotAvailable();
}

}  // namespace Core::Interactable
