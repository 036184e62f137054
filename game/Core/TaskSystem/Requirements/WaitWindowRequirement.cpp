#include "game/Core/TaskSystem/Requirements/WaitWindowRequirement.h"

namespace Core::TaskSystem::Requirements {

bool WaitWindowRequirement::IsRequirementCompleted() {
  if (!IsWindowUp()) return true;
  if (!isSubscribed) {
    isSubscribed = true;
    ListenForWindowGone();
  }
  return false;
}

void WaitWindowRequirement::WindowGone() {
  StopListening();
  isSubscribed = false;
  onComplete_.Invoke(this);
}

void WaitWindowRequirement::OnDestroy() {
  if (isSubscribed) StopListening();
  isSubscribed = false;
}

}  // namespace Core::TaskSystem::Requirements
