#pragma once
// A world place that a screen marker follows.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Core::UI::TargetUI {

class TargetUITargetBase : public Engine::Behaviour {
 public:
  // The virtual camera placed to show the target's place; never on in play.
  Engine::Ptr<Engine::GameObject> showPlaceCamera;

  virtual void Init() {
    if (showPlaceCamera) showPlaceCamera->SetActive(false);
  }
};

}  // namespace Core::UI::TargetUI
