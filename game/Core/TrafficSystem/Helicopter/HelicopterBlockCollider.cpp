#include "game/Core/TrafficSystem/Helicopter/HelicopterBlockCollider.h"

#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"

namespace Core::TrafficSystem {

void HelicopterBlockCollider::Start() {
  for (const auto& renderer : controllRenderers) {
    if (!renderer) continue;
    auto& block = propertyBlocks[renderer.get()];
    block.SetFloat(kAlphaProperty, 0.0f);
    renderer->SetPropertyBlock(block);
  }
}

void HelicopterBlockCollider::OnDestroy() {
  for (auto& tween : fadeTweens) tween.Kill();
  fadeTweens.clear();
}

float HelicopterBlockCollider::AlphaOf(const Engine::MeshRenderer* renderer) const {
  auto it = propertyBlocks.find(renderer);
  return it == propertyBlocks.end() ? 0.0f : it->second.GetFloat(kAlphaProperty);
}

void HelicopterBlockCollider::UpdateZone(float value, float seconds) {
  for (auto& tween : fadeTweens) tween.Kill();
  fadeTweens.clear();
  for (const auto& renderer : controllRenderers) {
    if (!renderer) continue;
    Engine::MeshRenderer* target = renderer.get();
    auto* block = &propertyBlocks[target];
    fadeTweens.push_back(Engine::Tweening::TweenTargets::Value(
        *target, [block] { return block->GetFloat(kAlphaProperty); },
        [block, target](float v) {
          block->SetFloat(kAlphaProperty, v);
          target->SetPropertyBlock(*block);
        },
        value, seconds));
  }
}

}  // namespace Core::TrafficSystem
