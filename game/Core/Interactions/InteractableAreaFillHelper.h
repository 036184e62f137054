#pragma once
// Fills the progress shader of an area's ring (mount spots fill it while the player waits).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Core::Interactions {

class InteractableAreaFillHelper : public Engine::Behaviour {
 public:
  static constexpr const char* shaderFillAmountKey = "_FillAmount";

  Engine::Ptr<Engine::MeshRenderer> fillAreaMeshRenderer;

  void Fill(float value, float time);
  const std::shared_ptr<Engine::Rendering::Material>& WorkMaterial() const { return workMaterial; }

 protected:
  void Awake() override;
  void OnDestroy() override { fillAmountTween.Kill(false); }

 private:
  std::shared_ptr<Engine::Rendering::Material> workMaterial;
  Engine::Tweening::Tween fillAmountTween;
};

}  // namespace Core::Interactions
