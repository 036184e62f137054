#include "game/Core/Interactions/InteractableAreaFillHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

namespace Core::Interactions {

void InteractableAreaFillHelper::Awake() {
  if (!fillAreaMeshRenderer) fillAreaMeshRenderer = GetComponentInChildren<Engine::MeshRenderer>(true);
  if (fillAreaMeshRenderer) workMaterial = fillAreaMeshRenderer->material();
}

void InteractableAreaFillHelper::Fill(float value, float time) {
  fillAmountTween.Kill(false);
  if (!workMaterial) return;
  std::weak_ptr<Engine::Rendering::Material> material = workMaterial;
  fillAmountTween = Engine::Tweening::DOTween::To(
      [material] {
        auto m = material.lock();
        return m ? m->GetFloat(shaderFillAmountKey) : 0.0f;
      },
      [material](float v) {
        if (auto m = material.lock()) m->SetFloat(shaderFillAmountKey, v);
      },
      value, time);
  fillAmountTween.SetTarget(this).AddGuard(*this);
}

}  // namespace Core::Interactions
