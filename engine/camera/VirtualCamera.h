#pragma once
// Virtual cameras and the brain that drives the real one. Each enabled virtual camera computes a
// pose every late update: its body places it (nothing, a follow offset from its target with damping
// per axis, or a position on a dolly path), and it looks at its look-at target when it has one. The
// brain on the main camera makes the highest-priority enabled virtual camera active; when that
// changes it blends from the previous pose to the new camera over the pair's blend (a cut when there
// is none) and writes the result to its camera. The brain re-evaluates whenever it is polled, so a
// camera switched on is active, and its blend running, as soon as anyone asks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/SplinePath.h"

namespace Engine {

struct LensSettings {
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.1f;
  float farClipPlane = 5000.0f;
};

// A path in the scene: the path's pose follows this object's transform.
class CameraPath : public Component {
 public:
  void SetPath(std::shared_ptr<PathBase> path) { path_ = std::move(path); }
  bool hasPath() const { return path_ != nullptr; }
  // Null without a path. The pose is brought up to date with the transform first.
  const PathBase* path() const;
  // The native position nearest to a world point (sampled, then refined).
  float FindClosestPoint(const Vector3& worldPoint) const;

 private:
  std::shared_ptr<PathBase> path_;
};

// Moves its object along a path at a speed in the path's units per second.
class DollyCart : public Behaviour {
 public:
  Ptr<CameraPath> path;
  PathUnits positionUnits = PathUnits::Distance;
  float speed = 0.0f;
  float position = 0.0f;
  void Update() override;
  // Puts the object at `position` now.
  void SetCartPosition(float pos);
};

enum class CameraBodyMode { DoNothing = 0, Transposer = 1, TrackedDolly = 2 };

struct TransposerSettings {
  // World-space offset from the follow target.
  Vector3 followOffset{0.0f, 0.0f, -10.0f};
  // Seconds to cover nearly all (99 %) of the distance on each axis; 0 follows at once.
  float xDamping = 1.0f;
  float yDamping = 1.0f;
  float zDamping = 1.0f;
};

struct TrackedDollySettings {
  Ptr<CameraPath> path;
  float pathPosition = 0.0f;
  PathUnits positionUnits = PathUnits::PathUnits;
  // Offset in the path's local frame at that position.
  Vector3 pathOffset{0.0f};
  float xDamping = 0.0f;
  float yDamping = 0.0f;
  float zDamping = 1.0f;
  // Track the point of the path nearest to the follow target.
  bool autoDolly = false;
  float autoDollyPositionOffset = 0.0f;
  // Without a look-at target, take the path's orientation.
  bool alignRotationToPath = false;
};

class VirtualCamera : public Behaviour {
 public:
  int priority = 10;
  Ptr<Transform> follow;
  Ptr<Transform> lookAt;
  LensSettings lens;
  CameraBodyMode body = CameraBodyMode::DoNothing;
  TransposerSettings transposer;
  TrackedDollySettings trackedDolly;

  // Places the camera at once (no damping from where it was); the body goes on from there.
  void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);
  void ForceCameraPosition(const Vector3& position) { ForceCameraPosition(position, stateRotation()); }
  // The next update places the camera where its body wants it, without damping.
  void InvalidatePreviousState() { previousValid_ = false; }

  Vector3 statePosition() const;
  Quaternion stateRotation() const;
  // Called by the camera system once a late update.
  void UpdateCameraState(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 Damp(const Vector3& current, const Vector3& desired, const Vector3& damping, float dt) const;
  bool previousValid_ = false;
};

enum class BlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6, Custom = 7 };

struct BlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2.0f;
  AnimationCurve customCurve;
  // Weight of the incoming camera at normalised time t.
  float Evaluate(float t) const;
};

struct CustomBlend {
  std::string from;  // a virtual camera's object name, or CameraBrain::kAnyCamera
  std::string to;
  BlendDefinition blend;
};

struct CameraPose {
  Vector3 position{0.0f};
  Quaternion rotation = Quat::identity;
  LensSettings lens;
};

struct CameraBlend {
  Ptr<VirtualCamera> from;
  Ptr<VirtualCamera> to;
  CameraPose fromPose;
  BlendDefinition definition;
  float duration = 0.0f;
  float timeInBlend = 0.0f;
  bool IsComplete() const { return timeInBlend >= duration; }
  float BlendWeight() const { return duration > 0.0f ? definition.Evaluate(timeInBlend / duration) : 1.0f; }
};

class CameraBrain : public Behaviour {
 public:
  static constexpr const char* kAnyCamera = "**ANY CAMERA**";

  BlendDefinition defaultBlend;
  std::vector<CustomBlend> customBlends;
  // Blend on unscaled time.
  bool ignoreTimeScale = false;

  Ptr<VirtualCamera> ActiveVirtualCamera();
  bool IsBlending();
  // The running blend, or null.
  const CameraBlend* ActiveBlend();
  // The blend from one camera to another: a custom pair, then "any" to it, then it to "any",
  // then the default.
  BlendDefinition LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const;
  Ptr<Camera> OutputCamera() const { return GetComponent<Camera>(); }

  // (incoming, outgoing); outgoing is null for the first camera.
  Event<VirtualCamera*, VirtualCamera*> cameraActivatedEvent;
  // A switch without a blend.
  Event<CameraBrain*> cameraCutEvent;
  Event<VirtualCamera*> blendCompletedEvent;

  // Called by the camera system once a late update, after the virtual cameras moved.
  void ManualUpdate(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  CameraPose CurrentPose() const;
  static CameraPose PoseOf(const VirtualCamera& camera);
  void ApplyOutput(const CameraPose& pose);

  Ptr<VirtualCamera> active_;
  std::optional<CameraBlend> blend_;
  bool refreshing_ = false;
};

}  // namespace Engine
