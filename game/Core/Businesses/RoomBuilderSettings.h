#pragma once
// The fly-in animation of one group of a room's pieces.
#include "engine/core/DataAsset.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Core {

class RoomBuilderSettings : public Engine::DataAsset {
 public:
  // From the start of the group's sequence to the end of the last piece's move.
  float animationTime = 2.0f;
  float moveTime = 0.1f;
  float scaleTime = 0.3f;
  // Per axis; authored non-zero, since a piece's end scale is its start scale divided by it.
  Engine::Vector3 scaleMultiplier{0.0f};
  Engine::Vector3 startOffset{0.0f};
  Engine::Tweening::Ease moveCurve = Engine::Tweening::Ease::OutBack;
  Engine::Tweening::Ease scaleCurve = Engine::Tweening::Ease::OutBack;
};

}  // namespace Core
