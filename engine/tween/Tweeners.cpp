/*
 * Turns eased progress into rotations, vibrations, jumps, path positions and typed text. ReadStart
 * captures the current value through the getter, works out the end or precomputes points, and
 * returns false when needed functions are missing; Set relies on that state and must come after
 * it. Set computes from the captured start, not from the last value written, so progress may jump
 * or run backwards. Loop increments shift rotations, look-at turns and jumps, while vibrations,
 * paths and text ignore them.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweening {

// ---- RotationTweener

bool RotationTweener::ReadStart() {
  if (!getter || !setter) return false;
  startQ_ = getter();
  startEuler_ = EulerAngles(startQ_);
  switch (mode) {
    case RotateMode::Fast:
      targetQ_ = useEndQuaternion ? endQuaternion : Euler(relative ? startEuler_ + endEuler : endEuler);
      // A relative quaternion is multiplied on the right, so it turns about the object's own axes.
      if (useEndQuaternion && relative) targetQ_ = startQ_ * endQuaternion;
      break;
    case RotateMode::FastBeyond360:
      // Kept as angles because a quaternion would lose whole turns: 0 to 720 about one axis spins
      // twice.
      targetEuler_ = relative ? startEuler_ + endEuler : endEuler;
      break;
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
      targetEuler_ = endEuler;
      break;
  }
  return true;
}

// Needs the results of ReadStart. The Euler modes measure the length of the angle vector, so whole
// turns count.
float RotationTweener::Distance() const {
  if (mode == RotateMode::Fast) return Angle(startQ_, targetQ_);
  Vector3 d = mode == RotateMode::FastBeyond360 ? targetEuler_ - startEuler_ : targetEuler_;
  return Magnitude(d);
}

void RotationTweener::Set(float e, int increments) {
  // With e 0.5 and 2 increments t is 2.5, so FastBeyond360 from 0 to 90 about one axis writes 225.
  float t = e + static_cast<float>(increments);
  switch (mode) {
    case RotateMode::Fast: setter(SlerpUnclamped(startQ_, targetQ_, t)); break;
    case RotateMode::FastBeyond360: setter(Euler(startEuler_ + (targetEuler_ - startEuler_) * t)); break;
    case RotateMode::WorldAxisAdd: setter(Normalize(Euler(targetEuler_ * t) * startQ_)); break;
    case RotateMode::LocalAxisAdd: setter(Normalize(startQ_ * Euler(targetEuler_ * t))); break;
  }
}

// ---- LookAtTweener

bool LookAtTweener::ReadStart() {
  if (!getter || !setter || !position) return false;
  startQ_ = getter();
  Vector3 dir = towards - position();
  // Closer than about a millionth of a unit there is no usable direction, so the rotation stays
  // put.
  if (SqrMagnitude(dir) < 1e-12f) {
    targetQ_ = startQ_;
    return true;
  }
  Quaternion look = LookRotation(dir, up);
  if (constraint == AxisConstraint::None) {
    targetQ_ = look;
    return true;
  }
  // Turn only about the constrained axis: the other Euler angles stay as they are.
  Vector3 s = EulerAngles(startQ_), l = EulerAngles(look), r = s;
  // Tested bit by bit. If only the Y test passes, s (10, 20, 0) and l (30, 90, 0) give (10, 90,
  // 0).
  int c = static_cast<int>(constraint);
  if (c & static_cast<int>(AxisConstraint::X)) r.x = l.x;
  if (c & static_cast<int>(AxisConstraint::Y)) r.y = l.y;
  if (c & static_cast<int>(AxisConstraint::Z)) r.z = l.z;
  targetQ_ = Euler(r);
  return true;
}

void LookAtTweener::Set(float e, int increments) {
  setter(SlerpUnclamped(startQ_, targetQ_, e + static_cast<float>(increments)));
}

// ---- VibrateTweener

bool VibrateTweener::ReadStart() {
  bool vector = getVector && setVector;
  bool rotation = getRotation && setRotation;
  if (!vector && !rotation) return false;
  if (vector) startVector_ = getVector();
  else startRotation_ = getRotation();
  if (vibrate == Kind::Shake) {
    // The points are drawn once here, so Set samples the same shake at any progress. Without a
    // manager the seed is fixed, and equal settings repeat the same shake.
    Motion::ShakeRandom random(manager ? manager->NextShakeSeed() : 0x5EEDULL);
    shakePoints_ = Motion::ShakePoints(strength, duration, vibrato, randomness, fadeOut, planar, random);
  }
  return true;
}

void VibrateTweener::Set(float e, int /*increments*/) {
  Vector3 offset = vibrate == Kind::Punch ? Motion::Punch(strength, e, duration, vibrato, elasticity)
                                          : Motion::SampleShake(shakePoints_, e);
  if (setVector) {
    Vector3 v = startVector_ + offset;
    if (snapping) v = ValueTraits<Vector3>::Snap(v);
    setVector(v);
  } else {
    setRotation(Normalize(startRotation_ * Euler(offset)));
  }
}

// ---- JumpTweener

bool JumpTweener::ReadStart() {
  if (!getter || !setter) return false;
  start_ = getter();
  // Stored apart from `end`, so reading the start again does not add it twice.
  end_ = relative ? start_ + end : end;
  return true;
}

void JumpTweener::Set(float e, int increments) {
  Vector3 v = Motion::Jump(start_, end_, e, power, numJumps);
  if (increments > 0) v += (end_ - start_) * static_cast<float>(increments);
  if (snapping) v = ValueTraits<Vector3>::Snap(v);
  setter(v);
}

// ---- PathTweener

bool PathTweener::ReadStart() {
  if (!getter || !setter) return false;
  Vector3 start = getter();
  std::vector<Vector3> points;
  points.reserve(waypoints.size() + 1);
  points.push_back(start);
  // Relative waypoints count from the start, not from one another: start 5 with 1 and 3 gives 5,
  // 6, 8.
  for (const Vector3& w : waypoints) points.push_back(relative ? start + w : w);
  spline_ = Spline(pathType, std::move(points), resolution);
  return true;
}

void PathTweener::Set(float e, int /*increments*/) {
  float p = Mathf::Clamp01(e);
  Vector3 pos = spline_.PointAt(p);
  setter(pos);
  if (setRotation && lookAhead >= 0.0f) {
    Vector3 dir;
    // With lookAhead 0.1 and p 0.95 the point ahead would lie past the end, so the path's
    // direction at p is used.
    if (p + lookAhead <= 1.0f && lookAhead > 0.0f) dir = spline_.PointAt(p + lookAhead) - pos;
    else dir = spline_.DirectionAt(p);
    if (SqrMagnitude(dir) > 1e-12f) setRotation(LookRotation(dir, up));
  }
}

void SetPathLookAhead(TweenCore* tween, float lookAhead) {
  if (auto* path = dynamic_cast<PathTweener*>(tween)) path->lookAhead = lookAhead;
}

std::vector<Vector3> PathGetDrawPoints(const Tween& tween, int subdivisionsPerSegment) {
  auto* path = dynamic_cast<PathTweener*>(tween.core().get());
  if (!path || !path->active) return {};
  // The spline is built during startup, so a silent move to 0 forces that. Startup can fail and
  // kill the tween, hence the second check.
  if (!path->startupDone) path->GotoFull(0.0, true);
  if (!path->active) return {};
  return path->spline().GetPathPoints(subdivisionsPerSegment);
}

// ---- TextTweener

namespace {

// Splits text into units: a whole tag (rich text) or one UTF-8 code point.
struct Unit {
  std::size_t begin, end;
  bool tag;
};

std::vector<Unit> Units(const std::string& s, bool richText) {
  std::vector<Unit> out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (richText && s[i] == '<') {
      std::size_t close = s.find('>', i + 1);
      // A '<' that is never closed counts as an ordinary character.
      if (close != std::string::npos) {
        out.push_back({i, close + 1, true});
        i = close + 1;
        continue;
      }
    }
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length; a stray byte counts as 1, so the loop still moves on.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    len = std::min(len, s.size() - i);
    out.push_back({i, i + len, false});
    i += len;
  }
  return out;
}

}  // namespace

int TextTweener::VisibleLength(const std::string& text, bool richText) {
  int n = 0;
  for (const Unit& u : Units(text, richText))
    if (!u.tag) ++n;
  return n;
}

// With n 2, "hello" and "HEY" give "HEllo"; with n 3 the whole end text is returned and the
// leftover "lo" vanishes.
std::string TextTweener::Compose(const std::string& startText, const std::string& endText, int n, bool richText) {
  std::vector<Unit> endUnits = Units(endText, richText);
  int total = 0;
  for (const Unit& u : endUnits)
    if (!u.tag) ++total;
  if (n >= total) return endText;
  std::string out;
  int shown = 0;
  for (const Unit& u : endUnits) {
    if (!u.tag) {
      if (shown == n) break;
      ++shown;
    }
    out.append(endText, u.begin, u.end - u.begin);
  }
  // The rest of the start text, after as many visible characters as are typed.
  int skipped = 0;
  for (const Unit& u : Units(startText, richText)) {
    if (skipped < n) {
      if (!u.tag) ++skipped;
      continue;
    }
    out.append(startText, u.begin, u.end - u.begin);
  }
  return out;
}

bool TextTweener::ReadStart() {
  if (!getter || !setter) return false;
  start_ = getter();
  endUnits_ = VisibleLength(end, richText);
  return true;
}

void TextTweener::Set(float e, int /*increments*/) {
  // Rounds to the nearest count, so 5 characters at e 0.5 show 3. The clamp catches easing outside
  // 0..1.
  int n = std::clamp(static_cast<int>(std::floor(e * static_cast<float>(endUnits_) + 0.5f)), 0, endUnits_);
  setter(Compose(start_, end, n, richText));
}

}  // namespace Engine::Tweening
