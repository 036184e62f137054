#include "game/Core/Locations/CS_CarService/Machines/CarPartLook_ProduceMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/Core/UI/ProgressBar/ProgressBar.h"

namespace Core::CarService {

using ::Core::InteractableItems::IChangableMeshBehavior;

void CarPartLook_ProduceMachine::OnDisable() {
  Unsubscribe();
  StopProduceAnimation();
  StopProduceSfx();
  StopProduceVfx();
}

void CarPartLook_ProduceMachine::OnInputArrived(Item* item) {
  inputItem = item;
  inputMesh = nullptr;
  inputMaterial = nullptr;
  Engine::Ptr<IChangableMeshBehavior> look;
  if (!item || !item->TryGetInteractableItemsBehavior(look) || !look) return;
  if (auto filter = look->Mesh()) inputMesh = filter->sharedMesh;
  inputMaterial = look->Material();
}

void CarPartLook_ProduceMachine::SpawnOutput() {
  Engine::Ptr<CarPartLook_ProduceMachine> self = this;
  const ItemData* made = nullptr;
  if (curWorkRecept && !curWorkRecept->receptOutput.empty()) made = curWorkRecept->receptOutput.front().item;
  if (made && output_ItemSpawner) {
    Engine::Ptr<Item> item = output_ItemSpawner->SpawnItem(made, true);
    Engine::Ptr<IChangableMeshBehavior> look;
    if (item && item->TryGetInteractableItemsBehavior(look) && look) {
      if (!ApplyLook(*look)) {
        Engine::Log::Info("The part made by " + gameObject()->name() + " keeps its own look: no look to carry over from " +
                              (inputItem ? inputItem->gameObject()->name() : std::string("the input")) + ".",
                          this);
      }
    } else if (item) {
      Engine::Log::Info("Item " + item->gameObject()->name() + " hasn't IChangableMeshBehavior: it keeps its own look.",
                        item.get());
    }
    if (!self) return;
    InvokeOnItemSpawned(this, made->type);
    if (!self) return;
  }
  isBusy = false;
  TryToMoveItemsToMachine();
  if (!self) return;
  StopProduceSfx();
  StopProduceVfx();
  StopProduceAnimation();
}

// The scale at the start is put back when the pulse ends, however it ends.
void CarPartLook_ProduceMachine::PlayProduceAnimation() {
  if (!animatedObject) return;
  StopProduceAnimation();
  produceStartScale_ = animatedObject->localScale();
  scaleTween = MakePulse();
}

void CarPartLook_ProduceMachine::StopProduceAnimation() {
  if (!scaleTween.IsActive()) return;
  scaleTween.Kill(true);
  if (animatedObject) animatedObject->SetLocalScale(produceStartScale_);
}

void CarPartLook_ProduceMachine::CheckToHideBars() {
  auto* bar = ProgressBar();
  if (!bar) return;
  for (const auto& input : inputs) {
    if (input.itemsHolder && !input.itemsHolder->IsEmpty()) bar->Fill(produceTime, 1.0f);
  }
}

void CarPartLook_ProduceMachine::CheckToShowBars() {
  for (const auto& input : inputs) {
    if (!input.itemsHolder || !input.itemsHolder->IsEmpty() || !input.progressBar) continue;
    input.progressBar->ResetFill();
    input.progressBar->Show();
  }
}

}  // namespace Core::CarService
