#pragma once
// The car's paint: a random body material on every spawn, materials put on by the service states,
// and the see-through body shown while someone works under the car.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "game/Core/TrafficSystem/Cars/TargetCarMesh.h"

namespace Core::TrafficSystem {

class Car;
class CarBase;

class CarMaterialChanger : public Engine::Behaviour {
 public:
  using MaterialPtr = std::shared_ptr<Engine::Rendering::Material>;

  Engine::Ptr<Car> car;
  std::vector<Engine::Ptr<Engine::MeshRenderer>> allMeshes;
  std::vector<Engine::Ptr<Engine::MeshRenderer>> bodyMeshes;
  std::vector<MaterialPtr> randomMaterialsPool;
  // Replaced by this car's own copy when the component is created, so fading one car's body
  // leaves the others alone.
  MaterialPtr transparentMaterial;
  std::string transparentColorProperty = "_BaseColor";
  float startTransparencyValue = 0.6f;
  float endTransparencyValue = 0.25f;
  float changeTransparencyTime = 0.3f;
  float resetTransparencyTime = 0.2f;
  // Each body renderer's shared materials as last randomised: what the see-through look gives back.
  std::map<const Engine::MeshRenderer*, std::vector<MaterialPtr>> bodyMaterialsMap;

  // The renderers changed (every renderer for None, which changes nothing). Not shared: each
  // renderer gets its own instance.
  std::vector<Engine::MeshRenderer*> SetMaterial(const MaterialPtr& material, TargetCarMesh target, bool shared);
  // The body always: the target is not looked at.
  void SetTransparencyMaterial(bool apply, TargetCarMesh target = TargetCarMesh::Body);
  void RandomizeMaterial();
  void SaveSelectedMaterials();
  float TransparencyAlpha() const;
  bool IsFading() const { return fadeRoutine.IsRunning(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Car_OnInitialized(CarBase* vehicle);
  void AnimateTransparentMaterial(float start, float end, float duration, std::function<void()> callback);
  Engine::Routine FadeRoutine(float start, float end, float duration, std::function<void()> callback);
  void SetAlpha(float alpha);
  void RestoreBodyMaterials();

  Engine::RoutineHandle fadeRoutine;
  Engine::Ptr<Car> subscribedCar;
};

}  // namespace Core::TrafficSystem
