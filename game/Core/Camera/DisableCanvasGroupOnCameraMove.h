#pragma once
// Blocks taps on a canvas group while the camera focuses on something.
#include "engine/ui/Canvas.h"
#include "game/Core/Camera/CameraMoveSwitch.h"

namespace Infrastructure::Services {

class DisableCanvasGroupOnCameraMove : public CameraMoveSwitch {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;

 protected:
  void SetBlocked(bool blocked) override {
    if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (canvasGroup) canvasGroup->SetInteractable(!blocked);
  }
};

}  // namespace Infrastructure::Services
