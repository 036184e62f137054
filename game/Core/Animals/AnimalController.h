#pragma once
// A scene animal: only a handle on its animation controller.
#include "engine/core/Component.h"
#include "game/Core/Animals/AnimalAnimatorController.h"

namespace Core::Animals {

class AnimalController : public Engine::Behaviour {
 public:
  // Authored; else found among the animal's children.
  Engine::Ptr<AnimalAnimatorController> animatorController;

  AnimalAnimatorController* AnimatorController() const { return animatorController.get(); }

  void Awake() override {
    if (!animatorController) animatorController = GetComponentInChildren<AnimalAnimatorController>(true);
  }
};

}  // namespace Core::Animals
