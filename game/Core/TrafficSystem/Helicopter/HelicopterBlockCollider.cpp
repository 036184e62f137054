/*
 * Shows and hides a group of renderers by writing an alpha value into one property block per
 * renderer. Requests come from the spots controller's rise and landing events and from the
 * helicopter touching the trigger, and they all end in UpdateZone, where the newest one wins. The
 * tweens point into the stored blocks, so the blocks must outlive them.
 */
#include "game/Core/TrafficSystem/Helicopter/HelicopterBlockCollider.h"

#include "engine/render/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DOTween.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TrafficSystem {

void HelicopterBlockCollider::Start() {
  for (const auto& renderer : controllRenderers) {
    if (!renderer) continue;
    auto& block = propertyBlocks[renderer.get()];
    // Alpha 0 is also what AlphaOf reports for a renderer that has no block yet.
    block.SetFloat(kAlphaProperty, 0.0f);
    renderer->SetPropertyBlock(block);
  }
  if (auto* service = ::Infrastructure::Services::Service::Find<HelicopterSpotsController>()) {
    helicopterSpotsController = Engine::Ptr<HelicopterSpotsController>(service);
    service->OnRiseEnd.Add(this, &HelicopterBlockCollider::HelicopterSpotsController_OnRiseEnd);
    service->OnLandEnd.Add(this, &HelicopterBlockCollider::HelicopterSpotsController_OnLandEnd);
  }
}

void HelicopterBlockCollider::OnDestroy() {
  if (helicopterSpotsController) {
    helicopterSpotsController->OnRiseEnd.Remove(this, &HelicopterBlockCollider::HelicopterSpotsController_OnRiseEnd);
    helicopterSpotsController->OnLandEnd.Remove(this, &HelicopterBlockCollider::HelicopterSpotsController_OnLandEnd);
  }
  // The running tweens hold raw pointers to the renderers and blocks, so they must end before this
  // component's map is destroyed.
  for (auto& tween : fadeTweens) tween.Kill();
  fadeTweens.clear();
}

void HelicopterBlockCollider::OnTriggerEnter(Engine::Collider* other) {
  if (other && other->GetComponent<HelicopterController>()) HelicopterEnter();
}

void HelicopterBlockCollider::OnTriggerExit(Engine::Collider* other) {
  if (other && other->GetComponent<HelicopterController>()) HelicopterExit();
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
    // A std::map does not move its entries on insertion, so this pointer stays valid while later
    // renderers add theirs.
    auto* block = &propertyBlocks[target];
    // The start value is read from the block. Touching the zone at alpha 0.2 with the default
    // settings fades from 0.2 to 1.0 in half a second, without a jump.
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
