#include "game/Core/Locations/CS_CarService/ServiceStates/CarEngineRemoveState.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"

using namespace Engine::Tweening;

::Core::InteractableItems::ItemHolder* CarEngineRemoveState::ItemsHolder() const {
  return itemsSpawner ? itemsSpawner->ItemsHolder().get() : nullptr;
}

void CarEngineRemoveState::Start() {
  if (auto* holder = ItemsHolder()) {
    holder->gameObject()->SetActive(false);
    holder->HideInteractableAreas(false);
  }
}

void CarEngineRemoveState::Setup(Car* car) {
  if (CarPart* engine = PartOf(car, ::ItemType::Engine)) engine->SetMesh(meshData.get());
  else LogMissingPart(car, "engine");
  ListenToDespawn(car);
}

void CarEngineRemoveState::EnterState(Car* car) {
  currentCar = car;
  CarPart* engine = PartOf(car, ::ItemType::Engine);
  auto* holder = ItemsHolder();
  if (!engine || !holder) {
    LogMissingPart(car, "engine");
    ExitState(car);
    return;
  }
  const Engine::Vector3 at = engine->transform()->position();
  holder->gameObject()->SetActive(true);
  holder->transform()->SetPosition(Ground(at));
  holder->transform()->SetPosition(holder->transform()->position() + interactableAreaOffset);
  if (!holder->slots.empty() && holder->slots.front()) holder->slots.front()->transform()->SetPosition(at + slotOffset);
  engine->gameObject()->SetActive(false);
  itemsSpawner->SpawnItem(itemData.get(), false);
  auto item = holder->GetLastItem();
  if (!item) {
    ExitState(car);
    return;
  }
  Engine::Transform& moved = *item->transform();
  const Engine::Vector3 end = holder->transform()->position();
  Engine::Vector3 top = (moved.position() + end) * 0.5f;
  top.y = 1.5f;
  Engine::Ptr<CarEngineRemoveState> self = this;
  Engine::Ptr<Car> served = car;
  Engine::Ptr<Engine::Transform> target = &moved;
  // Tied to the state: a state destroyed meanwhile drops the rest of the removal.
  DOPath(moved, {top, end}, 1.0f, Engine::PathType::CatmullRom, 10)
      .SetEase(Ease::InBack)
      .SetLink(*this)
      .OnComplete([self, served, target] {
        if (!self || !target) return;
        DOPunchScale(*target, Engine::Vector3(0.1f), 0.5f, 10, 1.0f).SetLink(*self).OnComplete([self, served] {
          if (self) self->ExitState(served.get());
        });
      });
}

void CarEngineRemoveState::ExitState(Car* car) {
  CompleteAfterDelay(car);
  if (auto* holder = ItemsHolder()) {
    if (auto item = holder->GetLastItem()) DespawnItem(holder, item.get(), true);
  }
}

void CarEngineRemoveState::Car_OnDespawn(Car* car) {
  if (CarPart* engine = PartOf(car, ::ItemType::Engine)) engine->ResetMesh();
  else LogMissingPart(car, "engine");
  currentCar = nullptr;
}
