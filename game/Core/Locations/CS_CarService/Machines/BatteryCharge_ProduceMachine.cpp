#include "game/Core/Locations/CS_CarService/Machines/BatteryCharge_ProduceMachine.h"

#include "game/Core/UI/ProgressBar/ProgressBar.h"

void BatteryCharge_ProduceMachine::Awake() {
  inputItemData = inputs.empty() ? nullptr : inputs.front().item;
  if (animatedObject) animatedObjectStartScale = animatedObject->localScale();
  CarService_ProduceMachine::Awake();
}

// Made once for the charger's life: a disabled charger still hears its holders.
void BatteryCharge_ProduceMachine::Subscribe() {
  if (isSubscribed) return;
  isSubscribed = true;
  CarService_ProduceMachine::Subscribe();
}

void BatteryCharge_ProduceMachine::Unsubscribe() {
  CarService_ProduceMachine::Unsubscribe();
  isSubscribed = false;
}

void BatteryCharge_ProduceMachine::OnDisable() {
  StopProduceAnimation();
  StopProduceSfx();
  StopProduceVfx();
}

void BatteryCharge_ProduceMachine::SpawnOutput() {
  Engine::Ptr<BatteryCharge_ProduceMachine> self = this;
  Recept_ProduceMachine::SpawnOutput();
  if (!self) return;
  StopProduceSfx();
  StopProduceVfx();
  StopProduceAnimation();
  // Off, then on in a second pass, so characters standing there are reported as entering anew.
  auto* holder = InputItemsHolder();
  if (!holder) return;
  auto areas = holder->InteractableAreas();
  for (const auto& area : areas) {
    if (area) area->SetIsInteractionEnabled(false);
  }
  for (const auto& area : areas) {
    if (area) area->SetIsInteractionEnabled(true);
  }
}

void BatteryCharge_ProduceMachine::PlayProduceAnimation() {
  if (!animatedObject) return;
  scaleTween.Kill(false);
  animatedObject->SetLocalScale(animatedObjectStartScale);
  scaleTween = MakePulse();
}

void BatteryCharge_ProduceMachine::StopProduceAnimation() {
  scaleTween.Kill(false);
  if (animatedObject) animatedObject->SetLocalScale(animatedObjectStartScale);
}

void BatteryCharge_ProduceMachine::CheckToHideBars() {
  if (auto* bar = ProgressBar()) {
    bar->ResetFill();
    bar->Fill(produceTime, 1.0f);
    const auto& recept = possibleRecepts.empty() ? nullptr : possibleRecepts.front();
    if (recept && !recept->receptOutput.empty() && recept->receptOutput.front().item) {
      bar->SetIcon(recept->receptOutput.front().item->icon);
    }
  }
  if (arrowUp) arrowUp->SetActive(true);
  if (arrowDown) arrowDown->SetActive(false);
}

void BatteryCharge_ProduceMachine::CheckToShowBars() {
  if (auto* bar = ProgressBar()) {
    bar->ResetFill();
    bar->Show();
    if (inputItemData) bar->SetIcon(inputItemData->icon);
  }
  if (arrowDown) arrowDown->SetActive(true);
  if (arrowUp) arrowUp->SetActive(false);
}
