#pragma once
// Switches the user-interface event system off while the camera focuses on something.
#include "engine/ui/EventSystem.h"
#include "game/Core/Camera/CameraMoveSwitch.h"

namespace Infrastructure::Services {

class DisableEventSystemOnCameraMove : public CameraMoveSwitch {
 public:
  Engine::Ptr<Engine::UI::EventSystem> eventSystem;

 protected:
  void SetBlocked(bool blocked) override {
    if (!eventSystem) eventSystem = GetComponent<Engine::UI::EventSystem>();
    if (eventSystem) eventSystem->SetEnabled(!blocked);
  }
};

}  // namespace Infrastructure::Services
