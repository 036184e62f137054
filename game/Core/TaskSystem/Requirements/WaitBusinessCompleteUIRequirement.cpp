#include "game/Core/TaskSystem/Requirements/WaitBusinessCompleteUIRequirement.h"

#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace Core::TaskSystem::Requirements {

using ::Core::UI::Providers::BusinessCompleteUIProvider;

bool WaitBusinessCompleteUIRequirement::IsRequirementCompleted() {
  if (!::Infrastructure::Services::UserExperienceData::isCompletedBusinessUIEnabled() || !BusinessCompleteUIProvider::IsSpawned())
    return true;
  if (!isSubscribed) {
    isSubscribed = true;
    BusinessCompleteUIProvider::OnDespawn.Add(this, &WaitBusinessCompleteUIRequirement::BusinessCompleteUIProvider_OnDespawn);
  }
  return false;
}

void WaitBusinessCompleteUIRequirement::BusinessCompleteUIProvider_OnDespawn() {
  BusinessCompleteUIProvider::OnDespawn.Remove(this, &WaitBusinessCompleteUIRequirement::BusinessCompleteUIProvider_OnDespawn);
  isSubscribed = false;
  onComplete_.Invoke(this);
}

void WaitBusinessCompleteUIRequirement::OnDestroy() {
  // The provider's event is static and outlives the scene.
  if (isSubscribed)
    BusinessCompleteUIProvider::OnDespawn.Remove(this, &WaitBusinessCompleteUIRequirement::BusinessCompleteUIProvider_OnDespawn);
  isSubscribed = false;
}

}  // namespace Core::TaskSystem::Requirements
