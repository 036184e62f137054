#pragma once
// A camera: perspective (vertical field of view) or orthographic (half-height), clip planes and a
// viewport rectangle on the screen. Headless it draws nothing but converts between world, viewport
// (0..1, origin bottom-left) and screen points (pixels, origin bottom-left), casts rays through
// screen points and tells renderers whether they are in view. Viewport and screen points carry the
// distance along the camera's forward axis in z.
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Camera : public Behaviour, public IRenderViewer {
 public:
  // The first enabled camera whose object is tagged "MainCamera"; empty when none.
  static Ptr<Camera> main();
  static std::vector<Ptr<Camera>> allCameras();

  bool orthographic = false;
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Normalised viewport on the screen.
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  float depth = -1.0f;
  int cullingMask = -1;

  // Width over height of the pixel rectangle unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0.0f; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Right-handed camera space looking down -z, as shaders expect.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  FrustumPlanes CalculateFrustumPlanes() const;
  bool CanSee(const Bounds& worldBounds) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float aspectOverride_ = 0.0f;
};

// Registry of cameras and virtual cameras, and the late-update pass that moves them.
class VirtualCamera;
class CameraBrain;
class CameraSystem : public WorldSystem {
 public:
  // After the game's LateUpdate work on other systems.
  int Order() const override { return 100; }
  void OnLateUpdate() override;

  void RegisterCamera(Camera* camera);
  void UnregisterCamera(Camera* camera);
  std::vector<Ptr<Camera>> cameras() const;

  void RegisterVirtualCamera(VirtualCamera* camera);
  void UnregisterVirtualCamera(VirtualCamera* camera);
  // Highest priority among enabled virtual cameras; on a tie, the most recently enabled.
  Ptr<VirtualCamera> HighestPriority() const;

  void RegisterBrain(CameraBrain* brain);
  void UnregisterBrain(CameraBrain* brain);

 private:
  std::vector<Ptr<Camera>> cameras_;
  struct Entry {
    Ptr<VirtualCamera> camera;
    uint64_t stamp;
  };
  std::vector<Entry> virtualCameras_;
  std::vector<Ptr<CameraBrain>> brains_;
  uint64_t nextStamp_ = 1;
};

}  // namespace Engine
