#pragma once
// The orthographic camera size of this location: the portrait size on phones, the landscape one
// elsewhere; it becomes the camera's default when the component starts.
#include "engine/core/Component.h"
#include "game/Core/Camera/CameraPlatformSetup.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::Locations {

class CameraLocationSetup : public Engine::Behaviour, public ::Infrastructure::IManualAwakeOwner {
 public:
  ::Infrastructure::Services::PlatformType platformType = ::Infrastructure::Services::PlatformType::Auto;
  float portraitOrthoSize = 9.0f;
  float landscapeOrthoSize = 6.0f;
  float targetOrthoSize = 9.0f;

  void ManualAwake() override;
  // Authoring aids.
  void SetPortraitOrthoSize() { targetOrthoSize = portraitOrthoSize; }
  void SetLandscapeOrthoSize() { targetOrthoSize = landscapeOrthoSize; }

 protected:
  void Start() override;
};

}  // namespace Core::Locations
