#pragma once
// Sizes a virtual camera's view for the platform when it is created.
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"

namespace Infrastructure::Services {

enum class PlatformType { Auto = 0, Mobile = 1, Other = 2 };

class CameraPlatformSetup : public Engine::Behaviour {
 public:
  static constexpr float kMinNearClipPlane = 0.1f;

  // Found among the children when not set.
  Engine::Ptr<Engine::VirtualCamera> virtualCamera;
  PlatformType platformType = PlatformType::Auto;
  float portraitOrthoSize = 9.0f;
  float landscapeOrthoSize = 6.0f;

  void SetPortraitOrthoSize();
  void SetLandscapeOrthoSize();
  // At least 0.1 unless negative.
  void ClampNearClipPlane();

 protected:
  void Awake() override;
};

}  // namespace Infrastructure::Services
