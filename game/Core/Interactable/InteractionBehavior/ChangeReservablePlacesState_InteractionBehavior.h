#pragma once
// Opens or closes places for reservation; completes inside its start.
#include <vector>

#include "game/Core/Interactable/InteractionBehavior/InteractionBehaviorBase.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core::Interactable::InteractionBehavior {

class ChangeReservablePlacesState_InteractionBehavior : public InteractionBehaviorBase {
 public:
  Core::ReservablePlaceState state = Core::ReservablePlaceState::Available;
  std::vector<Engine::Ptr<::IReservable>> places;

  void DoNeedInteraction() override;
};

}  // namespace Core::Interactable::InteractionBehavior
