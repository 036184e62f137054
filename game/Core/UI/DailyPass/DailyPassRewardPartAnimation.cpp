#include "game/Core/UI/DailyPass/DailyPassRewardPartAnimation.h"

#include "game/Core/UI/DailyPass/DailyPassRewardPart.h"

namespace Core::UI::DailyPass {

void DailyPassRewardPartAnimation::Init(DailyPassRewardPart* card) {
  dailyPassRewardPart = Engine::Ptr<DailyPassRewardPart>(card);
  for (const auto* list : {&upMoveAnimation, &downMoveAnimation})
    for (const auto& animation : *list)
      if (animation) animation->Init();
  for (const auto& animation : upMoveAnimation)
    if (animation) animation->SetIsWork(false);
}

void DailyPassRewardPartAnimation::OnMoveScroll(float normalizedPos) {
  const bool towardsTop = normalizedPos >= lastNormalizedPos;
  for (const auto& animation : upMoveAnimation)
    if (animation) animation->SetIsWork(towardsTop);
  for (const auto& animation : downMoveAnimation)
    if (animation) animation->SetIsWork(!towardsTop);
  lastNormalizedPos = normalizedPos;
}

}  // namespace Core::UI::DailyPass
