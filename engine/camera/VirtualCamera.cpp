/*
 * Turns scene targets and dolly paths into camera poses, then mixes those poses into the one the
 * output camera shows. A virtual camera keeps its result in its own transform, so each update
 * damps from where the last one left it. The brain reads those transforms through PoseOf and
 * CurrentPose, which is why ManualUpdate has to run after the virtual cameras' UpdateCameraState.
 * Refresh is the one place that starts a blend or changes the active camera, and every public
 * query calls it before answering.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {

// ---- CameraPath ----

const PathBase* CameraPath::path() const {
  if (!path_) return nullptr;
  const Transform* t = transform();
  PathPose pose;
  pose.position = t->position();
  pose.rotation = t->rotation();
  pose.scale = t->lossyScale();
  const PathPose& old = path_->pose();
  // Only a real change: a new pose drops the path's distance cache.
  if (old.position != pose.position || old.rotation != pose.rotation || old.scale != pose.scale) path_->SetPose(pose);
  return path_.get();
}

// Scans the path in even steps, then narrows the interval around the best sample. Returns 0 when
// there is no path, no waypoint or no length, so a caller cannot tell these from a real hit at the
// start.
float CameraPath::FindClosestPoint(const Vector3& worldPoint) const {
  const PathBase* p = path();
  if (!p || p->WaypointCount() == 0) return 0.0f;
  float maxPos = p->MaxPos();
  if (maxPos <= 0.0f) return 0.0f;
  // With a resolution of 20 and a maxPos of 2.5 this takes 60 samples, about 0.042 apart. The
  // minimum of 1 keeps the division below valid.
  int samples = std::max(1, p->resolution() * static_cast<int>(std::ceil(maxPos)));
  float step = maxPos / static_cast<float>(samples);
  auto dist = [&](float pos) { return SqrMagnitude(p->EvaluatePosition(p->StandardizePos(pos)) - worldPoint); };
  float best = 0.0f, bestD = dist(0.0f);
  for (int i = 1; i <= samples; ++i) {
    float pos = step * static_cast<float>(i);
    float d = dist(pos);
    if (d < bestD) {
      bestD = d;
      best = pos;
    }
  }
  // The nearest point is sought within one step on either side of the best sample. On a looped
  // path the bracket may cross the seam, because dist standardizes each position it is given; an
  // open path is cut off at its ends.
  float lo = best - step, hi = best + step;
  if (!p->looped()) {
    lo = std::max(lo, 0.0f);
    hi = std::min(hi, maxPos);
  }
  // Ternary search: each round drops a third of the bracket, so 30 rounds leave about 0.000005 of
  // its width. It relies on the distance having a single minimum inside the bracket.
  for (int i = 0; i < 30; ++i) {
    float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
    if (dist(m1) < dist(m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  float refined = (lo + hi) * 0.5f;
  // The refined position must beat the best sample, so a failed search cannot give a worse answer
  // than the scan.
  return p->StandardizePos(dist(refined) < bestD ? refined : best);
}

// ---- DollyCart ----

void DollyCart::Update() {
  if (!path) return;
  SetCartPosition(position + speed * Time::deltaTime());
}

void DollyCart::SetCartPosition(float pos) {
  const PathBase* p = path ? path->path() : nullptr;
  if (!p) return;
  // The standardized value is stored, so the next Update continues from it and not from the raw
  // sum.
  position = p->StandardizeUnit(pos, positionUnits);
  transform()->SetPositionAndRotation(p->EvaluatePositionAtUnit(position, positionUnits),
                                      p->EvaluateOrientationAtUnit(position, positionUnits));
}

// ---- VirtualCamera ----

void VirtualCamera::OnEnable() {
  // The first update after enabling places the camera without damping, whatever pose the object
  // had while disabled.
  previousValid_ = false;
  gameObject()->world().System<CameraSystem>().RegisterVirtualCamera(this);
}

void VirtualCamera::OnDisable() { gameObject()->world().System<CameraSystem>().UnregisterVirtualCamera(this); }

Vector3 VirtualCamera::statePosition() const { return transform()->position(); }
Quaternion VirtualCamera::stateRotation() const { return transform()->rotation(); }

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
  transform()->SetPositionAndRotation(position, rotation);
  // Marks the forced pose as a valid start, so the next update damps away from it instead of
  // jumping to the body's position.
  previousValid_ = true;
}

Vector3 VirtualCamera::Damp(const Vector3& current, const Vector3& desired, const Vector3& damping, float dt) const {
  Vector3 out = current;
  for (int k = 0; k < 3; ++k) {
    float d = desired[k] - current[k];
    // The remaining distance shrinks by 0.01 to the power dt / damping, which makes the result
    // independent of frame rate. With damping 1, a step of 0.5 s covers 90 %, and two such steps
    // leave 1 %, the same as one step of 1 s. Zero damping takes the full distance and avoids the
    // division.
    float share = damping[k] > 0.0f ? 1.0f - std::pow(0.01f, dt / damping[k]) : 1.0f;
    out[k] = current[k] + d * share;
  }
  return out;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
  Transform* t = transform();
  Vector3 pos = t->position();
  Quaternion rot = t->rotation();
  // A negative deltaTime also switches damping off, so a caller can use it to snap the camera.
  bool damp = previousValid_ && deltaTime >= 0.0f;
  switch (body) {
    case CameraBodyMode::DoNothing:
      break;
    case CameraBodyMode::Transposer:
      if (follow) {
        Vector3 desired = follow->position() + transposer.followOffset;
        pos = damp ? Damp(pos, desired, {transposer.xDamping, transposer.yDamping, transposer.zDamping}, deltaTime) : desired;
      }
      break;
    case CameraBodyMode::TrackedDolly: {
      const PathBase* p = trackedDolly.path ? trackedDolly.path->path() : nullptr;
      if (!p || p->WaypointCount() == 0) break;
      PathUnits units = trackedDolly.positionUnits;
      if (trackedDolly.autoDolly && follow) {
        float native = trackedDolly.path->FindClosestPoint(follow->position());
        // The offset is added after the conversion, so it is measured in positionUnits and not in
        // native path units. Auto dolly overwrites pathPosition on each update.
        trackedDolly.pathPosition = p->FromPathNativeUnits(native, units) + trackedDolly.autoDollyPositionOffset;
      }
      trackedDolly.pathPosition = p->StandardizeUnit(trackedDolly.pathPosition, units);
      Quaternion orientation = p->EvaluateOrientationAtUnit(trackedDolly.pathPosition, units);
      Vector3 desired = p->EvaluatePositionAtUnit(trackedDolly.pathPosition, units) + orientation * trackedDolly.pathOffset;
      pos = damp ? Damp(pos, desired, {trackedDolly.xDamping, trackedDolly.yDamping, trackedDolly.zDamping}, deltaTime) : desired;
      // Only the position is damped; the path's orientation is taken over at once.
      if (trackedDolly.alignRotationToPath && !lookAt) rot = orientation;
      break;
    }
  }
  if (lookAt) {
    // Aims from the new, damped position, so the target stays centred while the camera lags
    // behind. Closer than about 0.00001 units there is no usable direction and the rotation is
    // kept.
    Vector3 dir = lookAt->position() - pos;
    if (SqrMagnitude(dir) > 1e-10f) rot = LookRotation(dir, Vec3::up);
  }
  t->SetPositionAndRotation(pos, rot);
  previousValid_ = true;
}

// ---- Blends ----

float BlendDefinition::Evaluate(float t) const {
  // Time past either end holds the end weight. At t = 0.25, EaseInOut gives about 0.156, EaseIn
  // 0.0625 and EaseOut 0.4375.
  t = Mathf::Clamp01(t);
  switch (style) {
    case BlendStyle::Cut: return 1.0f;
    case BlendStyle::EaseInOut: return t * t * (3.0f - 2.0f * t);
    case BlendStyle::EaseIn: return t * t;
    case BlendStyle::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
    case BlendStyle::HardIn: return t * t * t;
    case BlendStyle::HardOut: return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case BlendStyle::Linear: return t;
    case BlendStyle::Custom: return Mathf::Clamp01(customCurve.Evaluate(t));
  }
  return t;
}

// ---- CameraBrain ----

void CameraBrain::OnEnable() { gameObject()->world().System<CameraSystem>().RegisterBrain(this); }
void CameraBrain::OnDisable() { gameObject()->world().System<CameraSystem>().UnregisterBrain(this); }

// An exact pair wins wherever it stands in the list, so wildcard matches are only remembered until
// the loop ends. Among equal entries the first counts. Cameras are matched by object name, so
// those sharing a name share their blends.
BlendDefinition CameraBrain::LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const {
  std::string fromName = from ? from->gameObject()->name() : std::string();
  std::string toName = to ? to->gameObject()->name() : std::string();
  const CustomBlend* anyTo = nullptr;
  const CustomBlend* fromAny = nullptr;
  for (const auto& b : customBlends) {
    if (b.from == fromName && b.to == toName) return b.blend;
    if (!anyTo && b.from == kAnyCamera && b.to == toName) anyTo = &b;
    if (!fromAny && b.from == fromName && b.to == kAnyCamera) fromAny = &b;
  }
  if (anyTo) return anyTo->blend;
  if (fromAny) return fromAny->blend;
  return defaultBlend;
}

CameraPose CameraBrain::PoseOf(const VirtualCamera& camera) {
  return {camera.statePosition(), camera.stateRotation(), camera.lens};
}

CameraPose CameraBrain::CurrentPose() const {
  if (blend_) {
    // The start pose is a fixed snapshot while the target is read live, so the blend follows a
    // moving camera. If the target is gone, both ends are equal and the pose holds still.
    CameraPose to = blend_->to ? PoseOf(*blend_->to) : blend_->fromPose;
    const CameraPose& from = blend_->fromPose;
    float w = blend_->BlendWeight();
    CameraPose out;
    out.position = LerpUnclamped(from.position, to.position, w);
    out.rotation = Slerp(from.rotation, to.rotation, w);
    out.lens.fieldOfView = Mathf::Lerp(from.lens.fieldOfView, to.lens.fieldOfView, w);
    out.lens.orthographicSize = Mathf::Lerp(from.lens.orthographicSize, to.lens.orthographicSize, w);
    out.lens.nearClipPlane = Mathf::Lerp(from.lens.nearClipPlane, to.lens.nearClipPlane, w);
    out.lens.farClipPlane = Mathf::Lerp(from.lens.farClipPlane, to.lens.farClipPlane, w);
    return out;
  }
  if (active_) return PoseOf(*active_);
  CameraPose own{transform()->position(), transform()->rotation(), {}};
  if (auto cam = OutputCamera()) own.lens = {cam->fieldOfView, cam->orthographicSize, cam->nearClipPlane, cam->farClipPlane};
  return own;
}

void CameraBrain::Refresh() {
  // Listeners invoked below may query the brain, which calls Refresh again; the flag makes that
  // inner call return at once. Scope clears it on every way out.
  if (refreshing_) return;
  struct Scope {
    bool& flag;
    explicit Scope(bool& f) : flag(f) { flag = true; }
    ~Scope() { flag = false; }
  } scope(refreshing_);
  auto* sys = gameObject()->world().FindSystem<CameraSystem>();
  Ptr<VirtualCamera> top = sys ? sys->HighestPriority() : Ptr<VirtualCamera>();
  if (top == active_) return;
  Ptr<VirtualCamera> outgoing = active_;
  // Has to be taken before active_ and blend_ change. A switch in the middle of a blend then
  // starts from the mixed pose on screen, not from the outgoing camera.
  CameraPose from = CurrentPose();
  active_ = top;
  if (!top) {
    blend_.reset();
    return;
  }
  BlendDefinition def = LookupBlend(outgoing.get(), top.get());
  // The first camera has nothing to blend from, so it cuts. The negated comparison also treats a
  // NaN time as a cut.
  bool cut = !outgoing || def.style == BlendStyle::Cut || !(def.time > 0.0f);
  if (cut) {
    blend_.reset();
  } else {
    CameraBlend b;
    b.from = outgoing;
    b.to = top;
    b.fromPose = from;
    b.definition = def;
    b.duration = def.time;
    blend_ = b;
  }
  // Raised once active_ and blend_ are final, so listeners see the new state. Activation comes
  // before the cut event.
  cameraActivatedEvent.Invoke(top.get(), outgoing.get());
  if (cut) cameraCutEvent.Invoke(this);
}

Ptr<VirtualCamera> CameraBrain::ActiveVirtualCamera() {
  Refresh();
  return active_;
}

bool CameraBrain::IsBlending() {
  Refresh();
  return blend_.has_value();
}

const CameraBlend* CameraBrain::ActiveBlend() {
  Refresh();
  // Points into blend_, so it must not be kept beyond the blend's end.
  return blend_ ? &*blend_ : nullptr;
}

void CameraBrain::ApplyOutput(const CameraPose& pose) {
  transform()->SetPositionAndRotation(pose.position, pose.rotation);
  if (auto cam = OutputCamera()) {
    cam->fieldOfView = pose.lens.fieldOfView;
    cam->orthographicSize = pose.lens.orthographicSize;
    cam->nearClipPlane = pose.lens.nearClipPlane;
    cam->farClipPlane = pose.lens.farClipPlane;
  }
}

void CameraBrain::ManualUpdate(float deltaTime) {
  Refresh();
  if (blend_) {
    // A blend that Refresh has just started advances in the same call: with a duration of 2 and a
    // step of 0.5, the first output is already at t = 0.25.
    blend_->timeInBlend += deltaTime;
    if (!blend_->to) {
      blend_.reset();
    } else if (blend_->IsComplete()) {
      // The target is copied and the blend cleared first, so CurrentPose yields the target's exact
      // pose and listeners no longer find the finished blend.
      Ptr<VirtualCamera> to = blend_->to;
      blend_.reset();
      ApplyOutput(CurrentPose());
      blendCompletedEvent.Invoke(to.get());
      return;
    }
  }
  // With no active camera nothing is written, and the output camera stays where it was.
  if (active_ || blend_) ApplyOutput(CurrentPose());
}

}  // namespace Engine
