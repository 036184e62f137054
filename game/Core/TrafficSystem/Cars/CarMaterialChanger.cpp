/*
 * Paints a car and fades its body in and out of transparency. When the car is initialised, a
 * random material goes on and the body's materials are saved; the see-through look later replaces
 * them and restores them from that saved map. The fades run as one coroutine at a time and change
 * the alpha of this car's own transparent material.
 */
#include "game/Core/TrafficSystem/Cars/CarMaterialChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Core/TrafficSystem/Cars/Car.h"
#include "game/Extensions/Extensions.h"

namespace Core::TrafficSystem {

void CarMaterialChanger::Awake() {
  if (!car) car = GetComponentInParent<Car>(true);
  if (transparentMaterial) {
    transparentMaterial = Engine::Rendering::Material::Instantiate(*transparentMaterial, transparentMaterial->name());
  }
  // Kept apart from the public field so that OnDestroy removes the handler from the car it was
  // added to.
  subscribedCar = car;
  if (subscribedCar) subscribedCar->OnInitialized.Add(this, &CarMaterialChanger::Car_OnInitialized);
}

void CarMaterialChanger::OnDestroy() {
  if (subscribedCar) subscribedCar->OnInitialized.Remove(this, &CarMaterialChanger::Car_OnInitialized);
}

void CarMaterialChanger::Car_OnInitialized(CarBase* /*vehicle*/) { RandomizeMaterial(); }

std::vector<Engine::MeshRenderer*> CarMaterialChanger::SetMaterial(const MaterialPtr& material, TargetCarMesh target,
                                                                    bool shared) {
  const auto& meshes = target == TargetCarMesh::Body ? bodyMeshes : allMeshes;
  std::vector<Engine::MeshRenderer*> changed;
  for (const auto& mesh : meshes) {
    if (!mesh) continue;
    changed.push_back(mesh.get());
    // None still reports the renderers but leaves their materials alone.
    if (target == TargetCarMesh::None) continue;
    mesh->SetSharedMaterial(material);
    // The call is made for its effect: asking for material() gives the renderer its own instance,
    // so the returned value is not needed.
    if (!shared) mesh->material();
  }
  return changed;
}

void CarMaterialChanger::SetTransparencyMaterial(bool apply, TargetCarMesh /*target*/) {
  if (apply) {
    for (const auto& mesh : bodyMeshes) {
      // One entry per existing slot: a mesh with three materials gets the transparent one three
      // times, so every part of it fades.
      if (mesh) mesh->SetSharedMaterials(std::vector<MaterialPtr>(mesh->sharedMaterials().size(), transparentMaterial));
    }
    AnimateTransparentMaterial(startTransparencyValue, endTransparencyValue, changeTransparencyTime, nullptr);
  } else {
    // The saved materials return only once the fade back has finished; restoring them earlier
    // would hide the fade.
    AnimateTransparentMaterial(endTransparencyValue, startTransparencyValue, resetTransparencyTime,
                               [this] { RestoreBodyMaterials(); });
  }
}

void CarMaterialChanger::RestoreBodyMaterials() {
  for (const auto& mesh : bodyMeshes) {
    if (!mesh) continue;
    // A renderer with no saved entry keeps what it has.
    if (auto saved = bodyMaterialsMap.find(mesh.get()); saved != bodyMaterialsMap.end()) {
      mesh->SetSharedMaterials(saved->second);
    }
  }
}

void CarMaterialChanger::RandomizeMaterial() {
  if (!randomMaterialsPool.empty()) {
    MaterialPtr chosen = Extensions::GetRandom(randomMaterialsPool);
    for (const auto& mesh : allMeshes) {
      if (mesh) mesh->SetSharedMaterial(chosen);
    }
  }
  // Saved even when the pool is empty, so that the body's existing materials can be restored.
  SaveSelectedMaterials();
}

void CarMaterialChanger::SaveSelectedMaterials() {
  bodyMaterialsMap.clear();
  for (const auto& mesh : bodyMeshes) {
    if (mesh) bodyMaterialsMap[mesh.get()] = mesh->sharedMaterials();
  }
}

float CarMaterialChanger::TransparencyAlpha() const {
  return transparentMaterial ? transparentMaterial->GetColor(transparentColorProperty).a : 0.0f;
}

void CarMaterialChanger::SetAlpha(float alpha) {
  if (!transparentMaterial) return;
  Engine::Color color = transparentMaterial->GetColor(transparentColorProperty);
  color.a = alpha;
  transparentMaterial->SetColor(transparentColorProperty, color);
}

void CarMaterialChanger::AnimateTransparentMaterial(float start, float end, float duration,
                                                    std::function<void()> callback) {
  // A stopped fade never reaches its callback. Turning transparency on during a fade back
  // therefore cancels the pending restore, which would otherwise replace the see-through body.
  if (fadeRoutine.IsRunning()) StopCoroutine(fadeRoutine);
  SetAlpha(start);
  fadeRoutine = StartCoroutine(FadeRoutine(start, end, duration, std::move(callback)));
}

Engine::Routine CarMaterialChanger::FadeRoutine(float start, float end, float duration,
                                                std::function<void()> callback) {
  float alpha = start;
  for (float t = 0.0f; t < duration; t += Engine::Time::deltaTime()) {
    // With the default fade from 0.6 to 0.25 over 0.3 seconds, t = 0.15 gives 0.6 + 0.5 * -0.35 =
    // 0.425. A duration of zero skips the loop, which also avoids the division.
    alpha = start + Engine::Mathf::Clamp01(t / duration) * (end - start);
    SetAlpha(alpha);
    co_await Engine::NextFrame{};
  }
  // The last step's value stands: the end value itself is not forced.
  SetAlpha(alpha);
  if (callback) callback();
}

}  // namespace Core::TrafficSystem
