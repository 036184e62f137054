#include "game/Core/TaskSystem/Requirements/WaitBusinessCompleteUIRequirement.h"

#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Infrastructure/Services/SLS/UserExperienceData.h"

namespace Core::TaskSystem::Requirements {

using ::Core::UI::Providers::BusinessCompleteUIProvider;

bool WaitBusinessCompleteUIRequirement::IsWindowUp() const {
  return ::Infrastructure::Services::UserExperienceData::isCompletedBusinessUIEnabled() &&
         BusinessCompleteUIProvider::IsSpawned();
}

void WaitBusinessCompleteUIRequirement::ListenForWindowGone() {
  BusinessCompleteUIProvider::OnDespawn.Add(this, &WaitBusinessCompleteUIRequirement::BusinessCompleteUIProvider_OnDespawn);
}

void WaitBusinessCompleteUIRequirement::StopListening() {
  BusinessCompleteUIProvider::OnDespawn.Remove(this, &WaitBusinessCompleteUIRequirement::BusinessCompleteUIProvider_OnDespawn);
}

}  // namespace Core::TaskSystem::Requirements
