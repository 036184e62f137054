#include "game/Core/Locations/BS_BeautySalon/BS_UndressingSpot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHelper.h"
#include "game/Core/Generation/ItemData_WeightedGenerator.h"
#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::Interactable {

using Core::Characters::Actors::Helpers::BS_ActorHelper;
using Core::InteractableItems::Tools::TransferableCharacter;

std::shared_ptr<const Engine::Rendering::Sprite> BS_UndressingSpot::SpriteFor(
    const std::vector<ActionTypeVisualPart>& settings, ItemType type) {
  for (const auto& part : settings) {
    if (part.actorActionType == type) return part.sprite;
  }
  return nullptr;
}

Core::Characters::Actors::Helpers::ItemActorHelper* BS_UndressingSpot::WorkHelper() const {
  return workActorHelper.get();
}

void BS_UndressingSpot::ActorsHolder_OnActorReserve(ActorSlot* /*slot*/, Actor* actor) {
  if (!actor) return;
  auto item = actor->gameObject()->GetComponent<TransferableCharacter>();
  auto helper = actor->gameObject()->GetComponent<BS_ActorHelper>();
  workActorHelper = helper;
  if (!item || !helper) return;
  Engine::Ptr<ItemData> wanted;
  if (actorTypeGenerator) {
    wanted = actorTypeGenerator->GetGeneratedValue();
  } else {
    Engine::Log::Error("Undressing spot " + gameObject()->name() + " has no treatment generator.", gameObject());
  }
  characterNeedAction = wanted ? wanted->Type() : ItemType::None;
  CarriedCustomerSpotParts::GenerateItem(characterNeedAction, SpriteFor(visualSettings, characterNeedAction),
                                         helper.get(), *this, *item);
  EnterCustomer(*actor, *item);
}

Engine::RoutineHandle BS_UndressingSpot::ChangeDress(Actor* actor) {
  return StartCoroutine(UndressRoutine(Engine::Ptr<Actor>(actor)));
}

Engine::Routine BS_UndressingSpot::UndressRoutine(Engine::Ptr<Actor> actor) {
  co_await DressChangeRoutine(actor);
  // The treatment of the customer who changed, not of whoever reserved last.
  parts_.OnItemSpawned.Invoke(this, CarriedCustomerSpotParts::CarriedType(actor.get()));
}

bool BS_UndressingSpot::IsInteractionAvailable() {
  return IsPickUpAvailable(CarriedCustomerSpotParts::CarriedType(HandedOverActor()));
}

void BS_UndressingSpot::NextPlace_OnSlotAvailable(InteractablePlace* place) {
  if (progressBar) progressBar->HideText();
  Item_OnSlotAvailable(place);
}

}  // namespace Core::Interactable
