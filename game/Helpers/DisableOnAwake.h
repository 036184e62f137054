#pragma once
// Hides its object as soon as the component is created (objects authored visible for editing).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DisableOnAwake : public Engine::Behaviour {
 public:
  void Awake() override { gameObject()->SetActive(false); }
};
