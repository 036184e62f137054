/*
 * Maps the component's lifecycle calls onto the tree it holds.
 */
#include "engine/bt/BehaviorTreeComponent.h"

namespace Engine::Bt {

void BehaviorTreeComponent::Awake() { tree_.SetOwner(Ptr<GameObject>(gameObject())); }

void BehaviorTreeComponent::OnEnable() {
  // Without a root the call is skipped, so EnableBehavior logs no warning.
  if (startWhenEnabled && tree_.root() != nullptr) tree_.EnableBehavior();
}

void BehaviorTreeComponent::OnDisable() { tree_.DisableBehavior(); }

void BehaviorTreeComponent::Update() {
  if (tickOnUpdate) tree_.Tick();
}

void BehaviorTreeComponent::OnDestroy() { tree_.DisableBehavior(); }

}  // namespace Engine::Bt
