#pragma once
// Holds a step back while the business-completed window is on screen.
#include "game/Core/TaskSystem/Requirements/WaitWindowRequirement.h"

namespace Core::TaskSystem::Requirements {

class WaitBusinessCompleteUIRequirement : public WaitWindowRequirement {
 protected:
  bool IsWindowUp() const override;
  void ListenForWindowGone() override;
  void StopListening() override;

 private:
  void BusinessCompleteUIProvider_OnDespawn() { WindowGone(); }
};

}  // namespace Core::TaskSystem::Requirements
