#pragma once
// A stored local pose and parent that can be put back onto a transform: where an item sits in a
// hand, or where it sat before it was taken.
#include "engine/core/Core.h"

struct TransformPreset {
  Engine::Ptr<Engine::Transform> targetObject;
  Engine::Vector3 position{0.0f};
  // Local Euler angles in degrees.
  Engine::Vector3 rotation{0.0f};
  Engine::Vector3 scale{1.0f};
  // Empty: the scene's top level.
  Engine::Ptr<Engine::Transform> parent;

  TransformPreset() = default;
  TransformPreset(Engine::Ptr<Engine::Transform> target, Engine::Vector3 localPosition, Engine::Vector3 localRotation,
                  Engine::Vector3 localScale, Engine::Ptr<Engine::Transform> newParent)
      : targetObject(std::move(target)),
        position(localPosition),
        rotation(localRotation),
        scale(localScale),
        parent(std::move(newParent)) {}

  // The target's current local pose, with its current parent or with none.
  static TransformPreset Record(Engine::Transform* target, bool withParent = true) {
    if (!target) return {};
    return TransformPreset(Engine::Ptr<Engine::Transform>(target), target->localPosition(), target->localEulerAngles(),
                           target->localScale(),
                           withParent ? Engine::Ptr<Engine::Transform>(target->parent()) : Engine::Ptr<Engine::Transform>());
  }

  // Re-parents the target and sets the stored local values; without a target nothing happens.
  void Use() const {
    Engine::Transform* target = targetObject.get();
    if (!target) return;
    target->SetParent(parent.get(), false);
    target->SetLocalPosition(position);
    target->SetLocalEulerAngles(rotation);
    target->SetLocalScale(scale);
  }
  void Use(Engine::Transform* newParent) {
    parent = Engine::Ptr<Engine::Transform>(newParent);
    Use();
  }
};
