#pragma once
// A view of one item of a bar's reward.
#include "engine/core/Component.h"

namespace Features::Leaderboard::Foundation::UI {

template <typename TItem>
class GenericRewardBar : public Engine::Behaviour {
 public:
  virtual void Init(TItem item) = 0;
};

}  // namespace Features::Leaderboard::Foundation::UI
