#include "game/Core/TrafficSystem/Cars/CarAssembly.h"

#include "engine/core/GameObject.h"
#include "game/Core/TrafficSystem/Cars/Car.h"

namespace Core::TrafficSystem {

void CarAssembly::Awake() {
  if (carParts.empty()) OnValidate();
  for (Engine::Transform* root : {defaultPartsRoot.get(), tuningPartsRoot.get()}) {
    if (!root) continue;
    for (int i = 0; i < root->childCount(); ++i) {
      Engine::GameObject* part = root->GetChild(i)->gameObject();
      authoredLook_.push_back({Engine::Ptr<Engine::GameObject>(part), part->activeSelf()});
    }
  }
  subscribedCar_ = GetComponentInParent<Car>(true);
  if (subscribedCar_) subscribedCar_->OnInitialized.Add(this, &CarAssembly::Car_OnInitialized);
}

void CarAssembly::OnDestroy() {
  if (subscribedCar_) subscribedCar_->OnInitialized.Remove(this, &CarAssembly::Car_OnInitialized);
  subscribedCar_ = nullptr;
}

void CarAssembly::Car_OnInitialized(CarBase* /*car*/) {
  for (const AuthoredPart& authored : authoredLook_)
    if (authored.part) authored.part->SetActive(authored.active);
}

void CarAssembly::OnValidate() {
  carParts.clear();
  auto car = GetComponentInParent<Car>(true);
  Engine::GameObject* root = car ? car->gameObject() : gameObject();
  for (auto& part : root->GetComponentsInChildren<CarPart>(true)) carParts.emplace_back(part.get());
}

CarPart* CarAssembly::GetCarPart(ItemType type) const {
  for (const auto& part : carParts) {
    if (part && part->Type() == type) return part.get();
  }
  return nullptr;
}

std::vector<CarPart*> CarAssembly::GetCarParts(ItemType type) const {
  std::vector<CarPart*> parts;
  for (const auto& part : carParts) {
    if (part && part->Type() == type) parts.push_back(part.get());
  }
  return parts;
}

bool CarAssembly::TryGetCarPart(ItemType type, CarPart*& part) const {
  part = GetCarPart(type);
  return part != nullptr;
}

bool CarAssembly::TryGetCarParts(ItemType type, std::vector<CarPart*>& parts) const {
  parts = GetCarParts(type);
  return !parts.empty();
}

void CarAssembly::ApplyTuning(bool apply) {
  auto show = [](Engine::Transform* root, bool active) {
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(active);
  };
  show(tuningPartsRoot.get(), apply);
  show(defaultPartsRoot.get(), !apply);
}

}  // namespace Core::TrafficSystem
