#include "game/Core/Locations/CS_CarService/ServiceStates/CarTiresState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/UI/ProgressBar/ProgressBarCounter.h"

namespace Core::CarService {

void CarTiresState::Start() {
  if (transparencyInteractableArea) {
    transparencyInteractableArea->OnEnterArea.Add(this, &CarTiresState::TransparencyArea_OnEnter);
    transparencyInteractableArea->OnExitArea.Add(this, &CarTiresState::TransparencyArea_OnExit);
    transparencyInteractableArea->HideImmediately();
  }
  if (progressBar) progressBar->HideImmediately();
  for (const auto& spawner : itemsSpawners) {
    if (spawner) spawner->gameObject()->SetActive(false);
  }
}

void CarTiresState::OnDestroy() {
  CarPartTaskState::OnDestroy();
  if (!transparencyInteractableArea) return;
  transparencyInteractableArea->OnEnterArea.Remove(this, &CarTiresState::TransparencyArea_OnEnter);
  transparencyInteractableArea->OnExitArea.Remove(this, &CarTiresState::TransparencyArea_OnExit);
}

std::vector<CarPartState::CarPart*> CarTiresState::BeginEntry(Car* car) {
  if (transparencyInteractableArea) transparencyInteractableArea->Show();
  itemHoldersMap.clear();
  auto wheels = UsedWheels(car);
  if (wheels.empty()) {
    LogMissingPart(car, "wheels");
    ExitState(car);
  }
  return wheels;
}

std::vector<CarPartState::CarPart*> CarTiresState::UsedWheels(Car* car) const {
  std::vector<CarPart*> wheels = PartsOf(car, ::ItemType::Wheel);
  if (wheels.size() > itemsSpawners.size()) {
    Engine::Log::Info("Car " + (car ? car->gameObject()->name() : std::string("none")) + " has " +
                          std::to_string(wheels.size()) + " wheels and " + gameObject()->name() + " " +
                          std::to_string(itemsSpawners.size()) + " spawners: only the wheels with a spawner are served.",
                      car ? car->gameObject() : nullptr);
    wheels.resize(itemsSpawners.size());
  }
  return wheels;
}

CarTiresState::ItemHolder* CarTiresState::PlaceWheel(size_t i, CarPart* wheel,
                                                     const std::function<void(ItemHolder&)>& between) {
  auto& spawner = itemsSpawners[i];
  ItemHolder* holder = spawner ? spawner->ItemsHolder().get() : nullptr;
  if (!holder || !wheel) return nullptr;
  holder->SetItemsFilter(Kind());
  spawner->gameObject()->SetActive(true);
  const Engine::Vector3 at = wheel->transform()->position();
  spawner->transform()->SetPosition(Ground(at));
  if (!holder->slots.empty() && holder->slots.front()) holder->slots.front()->transform()->SetPosition(at + tireSlotOffset);
  if (between) between(*holder);
  if (auto* area = spawner->InteractableArea()) {
    area->Show();
    const Engine::Vector3 from = spawner->transform()->position();
    // Outward, on the wheel's side of the car.
    const bool far = from.z > transform()->position().z;
    area->transform()->SetPosition(far ? from + interactableAreaOffset : from - interactableAreaOffset);
  }
  itemHoldersMap[holder] = wheel;
  return holder;
}

void CarTiresState::ShowCounter() {
  if (!progressBar) return;
  progressBar->ResetFill();
  progressBar->SetIcon(itemData ? itemData->icon : nullptr);
  progressBar->Show(interactionsCount, static_cast<int>(itemHoldersMap.size()));
}

void CarTiresState::CountWheel() {
  ++interactionsCount;
  const int total = static_cast<int>(itemHoldersMap.size());
  if (!progressBar || total == 0) return;
  progressBar->SetCounterText(interactionsCount, total, true);
  progressBar->Fill(fillProgressBarTime, static_cast<float>(interactionsCount) / static_cast<float>(total));
}

CarPartState::CarPart* CarTiresState::WheelOf(ItemHolderBase* holder) const {
  auto it = itemHoldersMap.find(dynamic_cast<ItemHolder*>(holder));
  return it == itemHoldersMap.end() ? nullptr : it->second;
}

void CarTiresState::CopyRoll(const Engine::Transform& from, Engine::Transform& to) {
  Engine::Vector3 euler = to.eulerAngles();
  euler.z = from.eulerAngles().z;
  to.SetEulerAngles(euler);
}

void CarTiresState::HideAreaAndCounter() {
  if (progressBar) progressBar->Hide(true);
  if (transparencyInteractableArea) transparencyInteractableArea->Hide();
}

void CarTiresState::TransparencyArea_OnEnter(::Core::Characters::IInteractableObject* /*character*/) {
  SetSeeThrough(true);
}

void CarTiresState::TransparencyArea_OnExit(::Core::Characters::IInteractableObject* /*character*/) {
  SetSeeThrough(false);
}

void CarTiresState::SetSeeThrough(bool on) {
  auto* changer = currentCar ? currentCar->MaterialChanger() : nullptr;
  if (changer) changer->SetTransparencyMaterial(on, ::Core::TrafficSystem::TargetCarMesh::Body);
}

}  // namespace Core::CarService
