/*
 * Converts points between world, viewport and screen space, and keeps the registry of cameras with
 * its late-update pass. World and screen conversions meet in viewport space, and rays and frustum
 * planes are built from ViewportToWorldPoint, so they follow the same aspect, lens settings and
 * transform. A camera registers with CameraSystem and RenderSystem when enabled and leaves both
 * when disabled. In the late update the virtual cameras go first, then the brains.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace Engine {

namespace {
// Keeps points on the camera plane finite in perspective.
float SafeDepth(float z) { return std::fabs(z) < 1e-6f ? (z < 0.0f ? -1e-6f : 1e-6f) : z; }
}  // namespace

// Searches in order of registration, so of several tagged cameras the one enabled earliest wins.
Ptr<Camera> Camera::main() {
  auto* sys = World::Current().FindSystem<CameraSystem>();
  if (!sys) return {};
  for (auto& c : sys->cameras())
    if (c && c->enabledInWorld() && c->gameObject()->CompareTag("MainCamera")) return c;
  return {};
}

std::vector<Ptr<Camera>> Camera::allCameras() {
  auto* sys = World::Current().FindSystem<CameraSystem>();
  std::vector<Ptr<Camera>> out;
  if (!sys) return out;
  for (auto& c : sys->cameras())
    if (c && c->enabledInWorld()) out.push_back(c);
  return out;
}

Rect Camera::pixelRect() const {
  auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float x0 = Mathf::Clamp01(rect.xMin()), y0 = Mathf::Clamp01(rect.yMin());
  float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
  return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  // Zero or less means no override is set.
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  Rect r = pixelRect();
  // A rectangle without height gives 1 instead of a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform* t = transform();
  // Only rotation and position are undone, so the transform's scale has no effect on the view.
  Vector3 local = Inverse(t->rotation()) * (world - t->position());
  float a = aspect();
  if (orthographic) {
    float h = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
    return {0.5f + 0.5f * local.x / (h * a), 0.5f + 0.5f * local.y / h, local.z};
  }
  float halfH = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  float z = SafeDepth(local.z);
  // Dividing by depth gives the perspective: at 90 degrees and aspect 2, local (5, 0, 10) gives x
  // = 0.5 + 0.5 * 5 / 20 = 0.625. The z returned is the real distance, not the one adjusted for
  // the division.
  return {0.5f + 0.5f * local.x / (z * halfH * a), 0.5f + 0.5f * local.y / (z * halfH), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  const Transform* t = transform();
  float a = aspect();
  float z = v.z;
  Vector3 local;
  if (orthographic) {
    local = {(v.x - 0.5f) * 2.0f * orthographicSize * a, (v.y - 0.5f) * 2.0f * orthographicSize, z};
  } else {
    float halfH = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Undoes the perspective division: x 0.625 at z 10, with 90 degrees and aspect 2, gives 0.125
    // * 2 * 10 * 2 = 5. At z 0 every viewport point lands on the camera's position.
    local = {(v.x - 0.5f) * 2.0f * z * halfH * a, (v.y - 0.5f) * 2.0f * z * halfH, z};
  }
  return t->position() + t->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  Rect r = pixelRect();
  // An empty rectangle maps to 0 instead of dividing by zero.
  return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The z of the given point is ignored; the ray starts on the near plane.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays are all parallel to the forward axis.
  if (orthographic) return Ray(nearPoint, transform()->forward());
  // Two depths on the same viewport point give the direction, which spreads away from the centre
  // in perspective.
  Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  glm::mat4 world = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
  // The transform looks along +z, so z is flipped after the inverse: a point 5 units ahead ends at
  // z -5.
  return glm::scale(glm::mat4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic)
    return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
  return glm::perspective(fieldOfView * Mathf::Deg2Rad, a, nearClipPlane, farClipPlane);
}

// In perspective the near distance must not be 0: the near corners would then fall together on the
// camera's position and the side planes would have no normal.
FrustumPlanes Camera::CalculateFrustumPlanes() const {
  float n = nearClipPlane, f = farClipPlane;
  auto P = [&](float x, float y, float z) { return ViewportToWorldPoint({x, y, z}); };
  // A point midway between near and far, used to tell which side of a plane is inside.
  Vector3 inside = P(0.5f, 0.5f, (n + f) * 0.5f);
  auto plane = [&](const Vector3& a, const Vector3& b, const Vector3& c) {
    Plane p(Cross(b - a, c - a), a);
    // Turns the normal inwards, so the corners below can be given in either winding order.
    if (p.GetDistanceToPoint(inside) < 0.0f) p = Plane(-p.normal, a);
    return p;
  };
  Vector3 fwd = transform()->forward();
  return {plane(P(0, 0, n), P(0, 1, n), P(0, 0, f)),  // left
          plane(P(1, 0, n), P(1, 1, n), P(1, 0, f)),  // right
          plane(P(0, 0, n), P(1, 0, n), P(0, 0, f)),  // bottom
          plane(P(0, 1, n), P(1, 1, n), P(0, 1, f)),  // top
          Plane(fwd, P(0.5f, 0.5f, n)),               // near
          Plane(-fwd, P(0.5f, 0.5f, f))};             // far
}

bool Camera::CanSee(const Bounds& worldBounds) const {
  // A disabled camera sees nothing. The planes are computed anew for each call, so changes to the
  // transform or lens count at once.
  return enabledInWorld() && GeometryUtility::TestPlanesAABB(CalculateFrustumPlanes(), worldBounds);
}

void Camera::OnEnable() {
  World& w = gameObject()->world();
  w.System<CameraSystem>().RegisterCamera(this);
  w.System<RenderSystem>().RegisterViewer(this, this);
}

void Camera::OnDisable() {
  World& w = gameObject()->world();
  w.System<CameraSystem>().UnregisterCamera(this);
  w.System<RenderSystem>().UnregisterViewer(this);
}

// ---- CameraSystem ----

void CameraSystem::RegisterCamera(Camera* camera) {
  // Removing it first keeps one entry per camera and moves a camera registered again to the end.
  UnregisterCamera(camera);
  cameras_.emplace_back(camera);
}
void CameraSystem::UnregisterCamera(Camera* camera) {
  // Empty pointers are dropped along the way.
  std::erase_if(cameras_, [camera](const Ptr<Camera>& p) { return !p || p.get() == camera; });
}
std::vector<Ptr<Camera>> CameraSystem::cameras() const { return cameras_; }

void CameraSystem::RegisterVirtualCamera(VirtualCamera* camera) {
  UnregisterVirtualCamera(camera);
  // The stamp grows with each registration, so registering again makes a camera the most recent
  // one.
  virtualCameras_.push_back({Ptr<VirtualCamera>(camera), nextStamp_++});
}
void CameraSystem::UnregisterVirtualCamera(VirtualCamera* camera) {
  std::erase_if(virtualCameras_, [camera](const Entry& e) { return !e.camera || e.camera.get() == camera; });
}

Ptr<VirtualCamera> CameraSystem::HighestPriority() const {
  const Entry* best = nullptr;
  for (const auto& e : virtualCameras_) {
    if (!e.camera || !e.camera->enabledInWorld()) continue;
    // With priority and stamp of (10, 1), (10, 4) and (5, 7), the second wins: priority decides
    // first, and the higher stamp breaks the tie.
    if (!best || e.camera->priority > best->camera->priority ||
        (e.camera->priority == best->camera->priority && e.stamp > best->stamp))
      best = &e;
  }
  return best ? best->camera : Ptr<VirtualCamera>();
}

void CameraSystem::RegisterBrain(CameraBrain* brain) {
  UnregisterBrain(brain);
  brains_.emplace_back(brain);
}
void CameraSystem::UnregisterBrain(CameraBrain* brain) {
  std::erase_if(brains_, [brain](const Ptr<CameraBrain>& p) { return !p || p.get() == brain; });
}

void CameraSystem::OnLateUpdate() {
  const TimeState& t = world().time();
  // Works on a copy, because an update may enable or disable cameras and so change virtualCameras_
  // during the loop.
  std::vector<Ptr<VirtualCamera>> cams;
  for (auto& e : virtualCameras_) cams.push_back(e.camera);
  // Logs a std::exception from one update so that the others still run; other exception types pass
  // through.
  auto guard = [](Object* context, auto&& f) {
    try {
      f();
    } catch (const std::exception& ex) {
      Log::Exception(ex.what(), {}, context && context->IsAlive() ? context : nullptr);
    }
  };
  // Tested just before each update, as an earlier one may have disabled or destroyed this camera.
  for (auto& c : cams)
    if (c && c->enabledInWorld()) guard(c.get(), [&] { c->UpdateCameraState(t.deltaTime); });
  // Copied for the same reason, and run once the virtual cameras have their state for this frame.
  auto brains = brains_;
  // With ignoreTimeScale a brain gets the unscaled time step, so slowing the game does not slow
  // it.
  for (auto& b : brains)
    if (b && b->enabledInWorld()) guard(b.get(), [&] { b->ManualUpdate(b->ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime); });
}

}  // namespace Engine
