/*
 * Applies a location's settings to shared interface providers and services. The camera size takes
 * two steps: ManualAwake settles it from the platform setting and Start hands it to the camera
 * service, so Start sends whatever targetOrthoSize holds by then. Services are looked up with
 * Service::Has first, and a missing one ends the step early.
 */
#include "engine/core/Log.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Locations/LocationSetup/BusinessTaskSetup.h"
#include "game/Core/Locations/LocationSetup/CameraLocationSetup.h"
#include "game/Core/Locations/LocationSetup/CompassButtonSetup.h"
#include "game/Core/Locations/LocationSetup/PlayerLevelVerificationSetup.h"
#include "game/Core/Stars/LevelUpData.h"
#include "game/Core/UI/Businesses/BusinessTaskUIProvider.h"
#include "game/Core/UI/Businesses/TaskComplassUIProvider.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Locations {

using ::Infrastructure::Services::Service;

void BusinessTaskSetup::ManualAwake() {
  if (!isBusinessTaskEnabled) ::Core::UI::Providers::BusinessTaskUIProvider::HideImmediatelyBusinessTaskUI();
}

void CompassButtonSetup::ManualAwake() {
  if (isTaskCompassEnabled) ::Core::UI::Providers::TaskComplassUIProvider::TaskCompassUI_Show();
  else ::Core::UI::Providers::TaskComplassUIProvider::TaskCompassUI_Hide();
}

void CameraLocationSetup::ManualAwake() {
  // Any value but Other takes the portrait size: with the default sizes that is 9, against 6 for
  // Other.
  targetOrthoSize = platformType == ::Infrastructure::Services::PlatformType::Other ? landscapeOrthoSize : portraitOrthoSize;
}

void CameraLocationSetup::Start() {
  if (!Service::Has<::Infrastructure::Services::CameraController>()) {
    Engine::Log::Warning("CameraLocationSetup: no camera service to set the size on", this);
    return;
  }
  Service::Get<::Infrastructure::Services::CameraController>()->SetOrthoSize(targetOrthoSize);
}

bool PlayerLevelVerificationSetup::VerifyLevel() {
  // Without level data nothing is adjusted, and the false result reads the same as an adjustment
  // that was not made.
  if (!Service::Has<::Core::Stars::LevelUpData>()) return false;
  return Service::Get<::Core::Stars::LevelUpData>()->TryAdjustCurrentPlayerLevel();
}

}  // namespace Core::Locations
