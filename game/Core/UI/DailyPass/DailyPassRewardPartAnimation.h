#pragma once
// The move-in animations inside a level card, played when the window's culling activates the
// card: the up list after the view moved towards the top (or stayed), the down list after it
// moved towards the bottom. Until the first scroll only the down list runs.
#include <vector>

#include "engine/core/Component.h"
#include "game/Helpers/OnEnableAnimations/OnEnableMoveAnim.h"

namespace Core::UI::DailyPass {

class DailyPassRewardPart;

class DailyPassRewardPartAnimation : public Engine::Behaviour {
 public:
  std::vector<Engine::Ptr<OnEnableMoveAnim>> upMoveAnimation;
  std::vector<Engine::Ptr<OnEnableMoveAnim>> downMoveAnimation;
  Engine::Ptr<DailyPassRewardPart> dailyPassRewardPart;
  float lastNormalizedPos = 0.0f;

  void Init(DailyPassRewardPart* card);
  // The scroll view's vertical normalized position (0 bottom, 1 top).
  void OnMoveScroll(float normalizedPos);
};

}  // namespace Core::UI::DailyPass
