#include "game/Core/Locations/CN_Cinema/CinemaChairs_OnUpgradeStuffDisplayedTransistorStateChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Interactable/InteractablePlace.h"

namespace Core::Interactable::InteractionBehavior {

namespace {

// The place the gate works for; a gate not yet started by its place is found by where it sits.
InteractablePlace* PlaceOf(const Transistor_InteractionBehavior* gate) {
  if (InteractablePlace* place = gate->WorkInteractablePlace()) return place;
  for (Engine::Transform* t = gate->transform(); t; t = t->parent()) {
    if (auto place = t->gameObject()->GetComponent<InteractablePlace>()) return place.get();
  }
  return nullptr;
}

}  // namespace

void CinemaChairs_OnUpgradeStuffDisplayedTransistorStateChanger::UpgradableStuff_OnStuffDisplayed(bool displayed) {
  if (!displayed) return;
  const UpgradeStuffTransistorStateStyle* style = CurrentStyle();
  if (!style) return;
  for (const TransistorState& state : style->Transistors) {
    if (!state.Transistor) continue;
    InteractablePlace* place = PlaceOf(state.Transistor.get());
    if (!place) {
      // No chair to be in use: the gate simply takes its state.
      Engine::Log::Error("Chair gate " + state.Transistor->gameObject()->name() + " of " + gameObject()->name() +
                             " belongs to no place",
                         gameObject());
    } else if (place->IsPerformed()) {
      continue;
    }
    state.Apply();
  }
}

}  // namespace Core::Interactable::InteractionBehavior
