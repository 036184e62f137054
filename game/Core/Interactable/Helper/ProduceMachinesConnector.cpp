/*
 * Passes an item completion heard from one machine on to the others in the list, with its own
 * handlers detached for the length of the relay.
 */
#include "game/Core/Interactable/Helper/ProduceMachinesConnector.h"

#include "game/Core/Interactable/Recept_ProduceMachine.h"

using Core::Characters::Assistants::ItemsCarrierTask;
using Core::Interactable::Recept_ProduceMachine;

void ProduceMachinesConnector::Subscribe() {
  subscribed_ = produceMachines;
  for (auto& machine : subscribed_) {
    if (machine) machine->OnInteractionComplete_Item().Add(this, &ProduceMachinesConnector::ProduceMachine_OnInteractionComplete_Item);
  }
}

void ProduceMachinesConnector::Unsubscribe() {
  for (auto& machine : subscribed_) {
    if (machine) {
      machine->OnInteractionComplete_Item().Remove(this, &ProduceMachinesConnector::ProduceMachine_OnInteractionComplete_Item);
    }
  }
  subscribed_.clear();
}

void ProduceMachinesConnector::ProduceMachine_OnInteractionComplete_Item(ItemsCarrierTask task) {
  // Off while relaying, so the siblings' announcements do not come back here.
  Unsubscribe();
  for (auto& machine : produceMachines) {
    // The task's needPlace tells which machine took the delivery: with A, B and C listed and
    // needPlace A, only B and C are invoked.
    if (!machine || task.needPlace == machine) continue;
    machine->InvokeOnInteractionComplete_Item(task);
  }
  // Copies the list anew, so changes made to produceMachines since the last Subscribe take effect
  // here.
  Subscribe();
}
