#include "game/Core/Locations/BS_BeautySalon/CarriedCustomerSpot.h"

#include "game/Core/InteractableItems/TransferableCharacter.h"
#include "game/Core/Locations/BS_BeautySalon/DressChangeSpot.h"

namespace Core::Interactable {

using Core::InteractableItems::Tools::TransferableCharacter;

template <class TPlace>
void CarriedCustomerSpot<TPlace>::Awake() {
  this->InteractablePlace::Awake();
  parts_.Create(*this, itemsProvider.get());
}

template <class TPlace>
void CarriedCustomerSpot<TPlace>::Subscribe() {
  TPlace::Subscribe();
  parts_.Listen(*this);
}

template <class TPlace>
void CarriedCustomerSpot<TPlace>::Unsubscribe() {
  TPlace::Unsubscribe();
  parts_.StopListening(*this);
}

template <class TPlace>
bool CarriedCustomerSpot<TPlace>::IsPickUpAvailable(ItemType type) {
  return parts_.IsPickUpAvailable(type, *this, localizationTextSetter, this->interactionProceed);
}

template <class TPlace>
typename CarriedCustomerSpot<TPlace>::Actor* CarriedCustomerSpot<TPlace>::HandedOverActor() const {
  return parts_.HandedOverActor(itemsHolder.get(), itemsProvider.get(), pickUpDestination_.get());
}

template <class TPlace>
bool CarriedCustomerSpot<TPlace>::EnterCustomer(Actor& actor, TransferableCharacter& item) {
  CarriedCustomerSpotParts::ListenToTransfer(*this, item);
  return parts_.Enter(*this, actor, item, itemsHolder.get());
}

template <class TPlace>
void CarriedCustomerSpot<TPlace>::ActorsHolder_OnActorEnter(Actor* /*actor*/) {
  CarriedCustomerSpotParts::ShowLook(*this);
}

template <class TPlace>
void CarriedCustomerSpot<TPlace>::ItemsProvider_OnInteractionStart(Character* /*character*/,
                                                                   ItemHolderBase* /*fromHolder*/,
                                                                   ItemHolderBase* toHolder) {
  if (!itemsProvider) return;
  pickUpDestination_ = toHolder;
  itemsProvider->SetIsWork(this->IsInteractionAvailable());
  pickUpDestination_.reset();
}

template <class TPlace>
void CarriedCustomerSpot<TPlace>::ItemsHolder_OnItemRemoved(ItemHolderBase* /*holder*/, Item* item) {
  auto* carried = dynamic_cast<TransferableCharacter*>(item);
  if (carried) parts_.ItemRemoved(*this, carried, itemsProvider.get());
}

template <class TPlace>
void CarriedCustomerSpot<TPlace>::TransferableBehavior_OnTransferStartEvent(
    ITransferableBehavior* part, ITransferableBehavior::ItemTransferData /*data*/) {
  if (!part) return;
  CarriedCustomerSpotParts::StopListeningToTransfer(*this, *part);
  parts_.PickUpStarted(*this, part, WorkHelper(), HidesShadow());
}

template class CarriedCustomerSpot<InteractablePlace>;
template class CarriedCustomerSpot<DressChangeSpot>;

}  // namespace Core::Interactable
