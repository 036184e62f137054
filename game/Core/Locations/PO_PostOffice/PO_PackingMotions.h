#pragma once
// Motions the packing steps share: a box lid that swings along an arc between its closed and open
// pose, and foam pieces that drop into a box.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Core::Locations::PO_PostOffice::PO_PackingMotions {

// The lid's two world poses.
struct LidPoses {
  Engine::Vector3 closedPosition{0.0f};
  Engine::Quaternion closedRotation = Engine::Quat::identity;
  Engine::Vector3 openPosition{0.0f};
  Engine::Quaternion openRotation = Engine::Quat::identity;
};

// How high above the closed lid the arc passes between the two poses.
inline constexpr float kLidArcHeight = 0.3f;
// Pieces start this far above where they rest, and up to this far aside.
inline constexpr float kFoamDropHeight = 0.2f;
inline constexpr float kFoamScatter = 0.1f;

// The lid's present pose as closed, the marker's as open.
LidPoses ReadLid(const Engine::Transform* lid, const Engine::Transform* openMarker);
void PutLid(Engine::Transform* lid, const LidPoses& poses, bool open);
// A Catmull-Rom path through a point over the middle of the two poses and then the destination,
// turning to the destination's rotation on the way, both over `duration`.
void SwingLid(Engine::Transform* lid, const LidPoses& poses, bool open, float duration);
// Every transform below `parent`, not the parent itself, in depth-first order.
std::vector<Engine::Ptr<Engine::Transform>> Pieces(Engine::Transform* parent);
void HideAll(const std::vector<Engine::Ptr<Engine::Transform>>& pieces);
// Shown a little above and aside its resting place at scale 0, it falls back in `showTime` and
// grows to full size in half that.
void PopIn(Engine::Transform& piece, float showTime);

}  // namespace Core::Locations::PO_PostOffice::PO_PackingMotions
