/*
 * Applies an orthographic size to the virtual camera once, in Awake, chosen by the platformType
 * field. Without a camera the setters do nothing.
 */
#include "engine/core/GameObject.h"
#include "game/Core/Camera/CameraPlatformSetup.h"

namespace Infrastructure::Services {

void CameraPlatformSetup::Awake() {
  if (!virtualCamera) virtualCamera = GetComponentInChildren<Engine::VirtualCamera>(true);
  switch (platformType) {
    case PlatformType::Other:
      SetLandscapeOrthoSize();
      break;
    case PlatformType::Mobile:
      SetPortraitOrthoSize();
      break;
    // Auto lands here: portrait size, and a near plane raised to the minimum.
    default:
      SetPortraitOrthoSize();
      ClampNearClipPlane();
      break;
  }
}

void CameraPlatformSetup::SetPortraitOrthoSize() {
  if (virtualCamera) virtualCamera->lens.orthographicSize = portraitOrthoSize;
}

void CameraPlatformSetup::SetLandscapeOrthoSize() {
  if (virtualCamera) virtualCamera->lens.orthographicSize = landscapeOrthoSize;
}

void CameraPlatformSetup::ClampNearClipPlane() {
  if (!virtualCamera) return;
  float& nearClip = virtualCamera->lens.nearClipPlane;
  // For example 0.02 becomes 0.1, while 0.3 and -5 stay as they are.
  if (nearClip >= 0.0f && nearClip < kMinNearClipPlane) nearClip = kMinNearClipPlane;
}

}  // namespace Infrastructure::Services
