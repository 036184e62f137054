#pragma once
// Announces once its game-time wait has passed; the wait begins at the first question.
#include <memory>

#include "game/Features/LeaderBoard/Foundation/Starters/StarterBase.h"
#include "game/Helpers/Timer/Timer.h"

namespace Core {

class TimerCompleteStarter : public StarterBase {
 public:
  int waitSeconds = 0;
  std::unique_ptr<Helpers::Timer> timer;

  bool IsCanStart() override;

 private:
  void Timer_OnComplete();
  Engine::SubscriptionId subscription = 0;
};

}  // namespace Core
