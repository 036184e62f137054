#pragma once
// Turns the listener with the camera about the vertical axis, so stereo sides match the view.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Audio {

class AudioListenerRotator : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::Transform> mainCamera;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Audio
