#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"

#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/VIP/VIPActorMoneySpawner.h"
#include "game/Core/Characters/Actors/VIP/VIPActorOfferTrigger.h"
#include "game/Core/UI/MessageBar/MessageBar.h"

namespace Core::Characters::Actors {

void VIPActorWrapper::Awake() {
  if (!actor) actor = GetComponent<Actors::Actor>();
  if (!actorTrigger) actorTrigger = GetComponentInChildren<VIPActorOfferTrigger>(true);
  if (!moneySpawner) moneySpawner = GetComponent<VIPActorMoneySpawner>();
}

void VIPActorWrapper::Init(float totalMoneyDrop, float moneyDropDuration) {
  SetActiveTrigger(true);
  if (moneySpawner) moneySpawner->Init(totalMoneyDrop, moneyDropDuration);
  if (vipBar) vipBar->SetActive(true);
}

void VIPActorWrapper::SetActiveTrigger(bool isActive) {
  if (actorTrigger) actorTrigger->SetIsInteractionEnabled(isActive);
}

void VIPActorWrapper::WaitingAvailablePlace() {
  SetActiveTrigger(false);
  if (messageBar) messageBar->Show();
}

void VIPActorWrapper::Activate() {
  SetActiveTrigger(false);
  if (moneySpawner) moneySpawner->StartSpawn();
  if (vipBar) vipBar->SetActive(false);
  if (messageBar) messageBar->Hide();
  OnActivated_static.Invoke(this);
}

void VIPActorWrapper::Deactivate() {
  SetActiveTrigger(false);
  if (moneySpawner) moneySpawner->StopSpawn();
  if (vipBar) vipBar->SetActive(false);
  if (messageBar) messageBar->HideImmediately();
}

}  // namespace Core::Characters::Actors
