#pragma once
// A customer car with every look the templates give one: a two-renderer body (the roof with three
// material slots) and a glass renderer outside it, an engine and two wheels as parts, one stock and
// one tuned part, lights, a trail and an exhaust, the body's shake, a hood, the sounds' spots and a
// wheel.
#include <memory>
#include <string>
#include <utility>

#include "TrafficFixtures.h"
#include "engine/core/Core.h"
#include "engine/core/Pool.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Core/InteractableItems/ItemData.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Core/TrafficSystem/Cars/CarAnimator.h"
#include "game/Core/TrafficSystem/Cars/CarAssembly.h"
#include "game/Core/TrafficSystem/Cars/CarAudio.h"
#include "game/Core/TrafficSystem/Cars/CarLights.h"
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"
#include "game/Core/TrafficSystem/Cars/CarMoveShakeEffect.h"
#include "game/Core/TrafficSystem/Cars/CarPart.h"
#include "game/Core/TrafficSystem/Cars/CarVfxHolder.h"
#include "game/Core/TrafficSystem/Cars/CarWheelsRotator.h"

namespace CarLooksFixtures {

using Core::TrafficSystem::Car;
using Core::TrafficSystem::CarAssembly;
using Core::TrafficSystem::CarMaterialChanger;
using Core::TrafficSystem::CarPart;
using Engine::Rendering::Material;
using Engine::Vector3;
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Named(const std::string& name) { return Material::Create(name); }

inline std::shared_ptr<ItemData> Item(ItemType type) {
  auto data = std::make_shared<ItemData>();
  data->type = type;
  return data;
}

// The shared pieces every car of the template points at.
struct Looks {
  MaterialPtr transparent = [] {
    auto m = Named("Transparent");
    m->SetColor("_BaseColor", Engine::Color(1, 1, 1, 1));
    return m;
  }();
  MaterialPtr red = Named("Red");
  std::shared_ptr<ItemData> engine = Item(ItemType::Engine);
  std::shared_ptr<ItemData> wheel = Item(ItemType::Wheel);
};

inline Looks& Shared() {
  static Looks looks;
  return looks;
}

inline Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
  auto go = Engine::GameObject::Create(name);
  go->transform()->SetParent(parent.transform(), false);
  return go.get();
}

inline void BuildLookingCar(Engine::GameObject& root) {
  TrafficFixtures::BuildCar(root);
  auto& looks = Shared();
  auto gfx = root.GetComponent<Car>()->gfx->gameObject();

  auto changer = gfx->AddComponent<CarMaterialChanger>();
  auto hull = Child(*gfx, "Hull")->AddComponent<Engine::MeshRenderer>();
  auto roof = Child(*gfx, "Roof")->AddComponent<Engine::MeshRenderer>();
  auto glass = Child(*gfx, "Glass")->AddComponent<Engine::MeshRenderer>();
  hull->SetSharedMaterials({Named("Hull")});
  roof->SetSharedMaterials({Named("Roof0"), Named("Roof1"), Named("Roof2")});
  glass->SetSharedMaterials({Named("Glass")});
  changer->bodyMeshes = {hull, roof};
  changer->allMeshes = {hull, roof, glass};
  changer->randomMaterialsPool = {looks.red};
  changer->transparentMaterial = looks.transparent;

  auto assembly = gfx->AddComponent<CarAssembly>();
  for (auto [name, data] : {std::pair{"Engine", looks.engine}, {"WheelL", looks.wheel}, {"WheelR", looks.wheel}}) {
    Child(*gfx, name)->AddComponent<CarPart>()->itemData = data.get();
  }
  assembly->defaultPartsRoot = Child(*gfx, "Stock")->transform();
  assembly->tuningPartsRoot = Child(*gfx, "Tuned")->transform();
  Child(*assembly->defaultPartsRoot->gameObject(), "StockBumper");
  Child(*assembly->tuningPartsRoot->gameObject(), "TunedBumper")->SetActive(false);

  auto lights = gfx->AddComponent<Core::TrafficSystem::CarLights>();
  lights->shaderPropertyName = "_EmissionColor";
  lights->enabledColor = Engine::Color(1, 1, 0, 1);
  lights->disabledColor = Engine::Color(0, 0, 0, 1);
  lights->lights = {Child(*gfx, "Headlight")->AddComponent<Engine::MeshRenderer>()};
  auto beam = Child(*gfx, "Beam");
  beam->SetActive(false);
  lights->headLightsVfx = {beam->AddComponent<Engine::ParticleSystem>()};

  auto vfx = gfx->AddComponent<Core::TrafficSystem::CarVfxHolder>();
  vfx->trailVfx = {Child(*gfx, "Trail")->AddComponent<Engine::ParticleSystem>()};
  vfx->exhaustVfx = {Child(*gfx, "Exhaust")->AddComponent<Engine::ParticleSystem>()};
  for (auto& p : {vfx->trailVfx[0], vfx->exhaustVfx[0]}) p->main.playOnAwake = false;

  auto shake = gfx->AddComponent<Core::TrafficSystem::CarMoveShakeEffect>();
  shake->shakeAnimPreset.scale = Vector3(0.0f, 0.1f, 0.0f);
  shake->shakeAnimPreset.duration = 0.25f;

  auto animator = gfx->AddComponent<Core::TrafficSystem::CarAnimator>();
  animator->hood = Child(*gfx, "Hood")->transform();
  animator->hoodOpenAnimPreset.rotation = Vector3(-60.0f, 0.0f, 0.0f);
  animator->hoodOpenAnimPreset.duration = 0.5f;
  animator->hoodCloseAnimPreset.rotation = Vector3(0.0f);
  animator->hoodCloseAnimPreset.duration = 0.5f;

  auto audio = gfx->AddComponent<Core::TrafficSystem::CarAudio>();
  audio->doors = animator->hood;

  auto wheels = gfx->AddComponent<Core::TrafficSystem::CarWheelsRotator>();
  wheels->wheelsRoot = Child(*gfx, "Wheels")->transform();
  Child(*wheels->wheelsRoot->gameObject(), "Front");
}

inline const Engine::Template& LookingCarTemplate() {
  static const Engine::Template original("Test/LookingCar", BuildLookingCar);
  return original;
}

// Spawned from its pool and initialised, as the car factory hands one out.
inline Car* SpawnLookingCar(const Vector3& at = Vector3(0.0f)) {
  Car* car = Engine::Pool::Spawn<Car>(LookingCarTemplate(), at, Engine::Quat::identity).get();
  car->Init();
  return car;
}

}  // namespace CarLooksFixtures
