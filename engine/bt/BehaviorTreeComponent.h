#pragma once
// Runs a behaviour tree on a game object: the tree starts when the component is enabled, stops
// (aborting running tasks) when it is disabled, and is ticked once per Update.
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Component.h"

namespace Engine::Bt {

class BehaviorTreeComponent : public Behaviour {
 public:
  bool startWhenEnabled = true;
  // Off: the owner ticks the tree itself.
  bool tickOnUpdate = true;

  BehaviorTree& tree() { return tree_; }
  const BehaviorTree& tree() const { return tree_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  BehaviorTree tree_;
};

}  // namespace Engine::Bt
